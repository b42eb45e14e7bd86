#pragma once

#include <QByteArray>
#include <QtEndian>

// Little-endian numbers and chunks of the RIFF files the tests write (WAV sounds, AVI videos).
namespace cvtest {

inline QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk: its four-character code, its length and its data, padded to an even length.
inline QByteArray BlocRiff(const QByteArray &fourcc, const QByteArray &donnees)
{
    QByteArray b = fourcc + Le32(quint32(donnees.size())) + donnees;
    if (donnees.size() % 2)
        b += '\0';
    return b;
}

} // namespace cvtest
