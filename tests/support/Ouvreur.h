#pragma once

#include <QString>
#include <QStringList>

namespace cvtest {

// The desktop's opener of the tests: every test home puts a stand-in "xdg-open" first on the
// PATH, so that no hand-off of a test reaches the real desktop. It keeps the argument of each
// hand-off and ends with the exit code asked (0 unless a test asks otherwise).
class Ouvreur
{
public:
    // Takes the hand-offs from now on; `sortie` is the stand-in's exit code.
    explicit Ouvreur(int sortie = 0);
    // Back to a stand-in that succeeds, and to the PATH of the home.
    ~Ouvreur();
    Ouvreur(const Ouvreur &) = delete;
    Ouvreur &operator=(const Ouvreur &) = delete;

    // The arguments handed over since construction, in order.
    QStringList remises() const;
    // No opener at all on the PATH until destruction.
    void retire();

private:
    QByteArray m_path;
};

// Installs the stand-in in `home` (called by the test home).
void installeOuvreur(const QString &home);

} // namespace cvtest
