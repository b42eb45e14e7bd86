#pragma once

#include "Form.h"
#include "VerifSupports.h"

#include <functional>

// The support check window: for a chosen base, the supports counted three ways and the three
// scans (missing, isolated, unnumbered), each listed in a report file opened by its "?" button.
class frmVerif : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmVerif(QWidget *outils = nullptr);
    ~frmVerif() override;

    void ChoisitBase(const QString &nom);
    void ChargeBase();
    void InitialiseVerification();
    // The whole check; true when no problem remains.
    bool VerifieSupports();
    // 0: "Réparer" and the repair choices disabled; otherwise enabled. The choices go back to
    // their defaults either way.
    void ActiveReparation(int etat);
    // "Réparer": the three scans in repair mode, then the whole check again; the repair log
    // is opened at the end.
    void Repare();

    bool bNumBR = true;
    bool bNumHD = true;
    QString RepDest;
    QString FicDest1, Ficdest2, FicDest3, FicDest4;
    // Each step of a check or repair under way, as the window shows it.
    std::function<void(const QString &)> SuiviEtapes;
    bool ModeReparation = false;
    bool CreerManquants = true;
    bool SupprimerIsoles = true;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    // Shows the step under way on the bar (hidden for the empty text) and lets the window repaint.
    void Etape(int rang, const QString &texte);
    // The share of the step under way done, on the bar.
    void Avance(double part);
    Tools::Avance SuitEtape();

    bool m_premiere = true;
    int m_etape = 0;
};
