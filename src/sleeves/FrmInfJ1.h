#pragma once

#include "FicheInfos.h"
#include "Form.h"

#include <QImage>

// frminfj1: the information sheet of a tape holding one film, the card and the title strip,
// previewed side by side and printed on plain paper or on Avery label sheets.
namespace Jaquettes {

class frminfj1 : public Forms::Form
{
public:
    frminfj1();
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette();
    void ImprimJaquette();
    // The tape's technical line of the film `titre`; sets the tape number when it is asked.
    QString RecupInfosK7(const QString &titre);

    const std::array<qint64, 21> &options() const { return m_options; }
    QString policeInfos() const { return m_police; }
    QString numK7() const { return m_num; }
    const QImage &apercuFiche() const { return m_fiche; }
    const QImage &apercuBande() const { return m_bande; }
    DonneesInfos donnees() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void redessine();
    void lanceImpression();
    void afficheTrait();
    void activeAvery();
    bool coche(const char16_t *nom) const;

    std::array<qint64, 21> m_options{};
    QString m_police = QStringLiteral("Arial");
    QString m_num;
    QImage m_fiche, m_bande;
    bool m_charge = false;
};

} // namespace Jaquettes
