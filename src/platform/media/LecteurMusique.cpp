/*
 * Plays a list of files in order: each end of playback moves to the next file, and the end of the
 * last one emits finDeListe().
 */
#include "LecteurMusique.h"

namespace Media {

LecteurMusique::LecteurMusique(QObject *parent) : Lecteur(true, parent)
{
    connect(this, &Lecteur::finDeLecture, this, [this] {
        if (m_index + 1 < m_liste.size())
            suivant();
        else
            Q_EMIT finDeListe();
    });
}

void LecteurMusique::setListe(const QStringList &fichiers)
{
    arrete();
    m_liste = fichiers;
    // With -1, suivant() opens file 0, as -1 + 1 = 0.
    m_index = -1;
}

bool LecteurMusique::joueMorceau(int index)
{
    if (index < 0 || index >= m_liste.size())
        return false;
    m_index = index;
    Q_EMIT morceauChange(index);
    if (!ouvre(m_liste.at(index)))
        return false;
    joue();
    return true;
}

bool LecteurMusique::suivant()
{
    return joueMorceau(m_index + 1);
}

bool LecteurMusique::precedent()
{
    return joueMorceau(m_index - 1);
}

} // namespace Media
