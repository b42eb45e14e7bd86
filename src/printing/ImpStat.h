#pragma once

#include "FenetreImpression.h"
#include "Statistiques.h"

namespace Videotheque {

// "Statistiques": the statistics of one name list, the lists of CD titles and the general
// statistics, in the order chosen ("Par Nom", "Par Nb films"), previewed or printed.
class ImpStat : public impression::FenetreImpression
{
    Q_OBJECT
public:
    ImpStat();

    // The window's state, kept between openings.
    static inline int FamilleStat = 1;
    static inline int TypeStat = 1;
    static inline int TypeStatDemande = 1;
    static inline QString LibelleStat;
    static inline QString EnteteStat;
    static inline bool ListePrete = false;
    static inline int TousLesNoms = 1;
    static inline long NbFilmsMini = 0;
    static inline QString BorneDe;
    static inline QString BorneA;
    static inline bool ParSupports = false;

    static void ChargeStat(int genre, int tous, int mini, const QString &de, const QString &a, int parSupports);
    static void ChargeStatCD(int genre);
    static void StatGen();

    impression::DemandeStat Demande() const;
    void Imprime(bool apercu) override;

    // The window as the entries open it (state set, loaded), not shown.
    static std::unique_ptr<ImpStat> Prepare(const QString &caption);

protected:
    void Form_Load() override;
};

} // namespace Videotheque
