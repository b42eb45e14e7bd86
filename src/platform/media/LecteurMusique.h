#pragma once

#include "Lecteur.h"

#include <QStringList>

namespace Media {

// The music of a film: a list of files played one after the other (MIDI files through the
// synthesiser). Without a sound device nothing plays (MessageSansPeripherique).
class LecteurMusique : public Lecteur
{
    Q_OBJECT
public:
    explicit LecteurMusique(QObject *parent = nullptr);

    void setListe(const QStringList &fichiers);
    QStringList liste() const { return m_liste; }
    // The file of the list now open, -1 before any.
    int index() const { return m_index; }

    // Opens file `index` of the list and plays it; false (and erreur()) when it is refused.
    bool joueMorceau(int index = 0);
    // The next or the previous file; false past either end.
    bool suivant();
    bool precedent();

Q_SIGNALS:
    void morceauChange(int index);
    void finDeListe();

private:
    QStringList m_liste;
    int m_index = -1;
};

} // namespace Media
