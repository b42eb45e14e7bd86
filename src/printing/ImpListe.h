#pragma once

#include "FenetreImpression.h"
#include "Listes.h"

namespace Videotheque {

// "Impression Liste": the one window through which the lists of films and supports are
// printed. An entry stores the print type and its values (kept from one opening to the next),
// sets the caption and shows the window modally; "Aperçu" previews and keeps it open,
// "Imprimer" prints and closes it.
class ImpListe : public impression::FenetreImpression
{
    Q_OBJECT
public:
    ImpListe();

    // The window's state, kept between openings.
    static inline qint16 TypeImpression = 0;
    static inline QString NomChamp;
    static inline QString ValeurChamp;
    static inline QString TexteEntete;
    static inline bool InfosSupport = true;

    // Entries (the code of those that take one is their argument).
    static void ChargeFrm(int code);
    static void ChargeFrm2(int code);
    static void ChargeFrm3();
    static void ChargeFrm4();
    static void ChargeFrm5();
    static void ChargeFrm6(int code);
    static void ChargeFrm8();
    static void ChargeFrm10();
    static void ChargeFrm11();
    static void ChargeFilmsNonVu(int code);
    static void ChargePG(int classe);
    static void ChargeDivX();
    static void ChargeDivXHD();

    // What the printout of the current state reads (tests build the window without showing it).
    impression::DemandeListe Demande() const;
    // "Aperçu" (true) and "Imprimer" (false).
    void Imprime(bool apercu) override;
    // The "Activer" box changed (the entries clear it, the user ticks it).
    void Activer_Change();
    // A layout option was chosen.
    void Option1_Click(int index);

    // The window as the entries open it: state set, caption, loaded, presets; not shown.
    static std::unique_ptr<ImpListe> Prepare(const QString &caption);

protected:
    void Form_Load() override;

private:
    void selectionneDisposition(int index); // -1: none
    void selectionneTri(bool parDates);
    void selectionneOrdre(bool asc);
    static void Ouvre(const QString &caption, const std::function<void(ImpListe &)> &presets = {});
};

// Registers the entries with the window registry under the names the callers use
// ("ImpListe.ChargeFrm2" ... with Videotheque::ArgumentImpression as their code, "ImpListe10").
void EnregistreImpListe();

} // namespace Videotheque
