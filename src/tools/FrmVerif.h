#pragma once

#include "Form.h"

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

    bool bNumBR = true;
    bool bNumHD = true;
    QString RepDest;
    QString FicDest1, Ficdest2, FicDest3, FicDest4;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    bool m_premiere = true;
};
