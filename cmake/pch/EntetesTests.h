// The tests' compiled header: the common headers, QtTest and what nearly every test uses.
#pragma once

#include "EntetesCommunes.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>
