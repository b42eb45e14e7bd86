#pragma once

#include "FenetreImpression.h"
#include "Statistiques.h"

namespace Videotheque {

// "Impression des films par ...": the names of the current film of one kind (TypeListe: its
// actors, directors, composers, genres, countries; or the six ratings), each with a box, all
// ticked; the films of the names ticked are previewed or printed.
class Impact : public impression::FenetreImpression
{
    Q_OBJECT
public:
    Impact();
    static void Affiche();

    static inline bool InfosSupport = true;

    // The entries the window offers for the kind, read from the current film.
    static QStringList Entrees(int genre);
    impression::DemandeNoms Demande() const;
    void Imprime(bool apercu) override;

protected:
    void Form_Load() override;

private:
    void choisitDisposition(int index);
    int m_genre = 1;
};

} // namespace Videotheque
