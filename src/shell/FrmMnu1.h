#pragma once

#include "Form.h"

#include <QPointer>

#include <memory>

class QImage;

namespace Forms {
class LcdDisplay;
class PictureButton;
} // namespace Forms

namespace Videotheque {

class Diaporama;
class FrmFond;
class frmMnu2;

// The words that follow the program's name in the menu's caption and open its ticker.
inline constexpr auto NoticeProgramme = " - la vidéothèque de vos films";

// "Version (3.14)": major, a point, then minor and revision written one after the other, from
// the application's version "major.minor.revision".
QString TexteVersion();

// The LCD colours of index 0 red, 1 green, 2 blue: lit and unlit dots.
struct CouleursLcd
{
    QColor allumee, eteinte;
};
CouleursLcd CouleursLed(int couleur);

// The start menu: the home window of the program, modeless and loaded for the whole run. Its
// load opens the active base; the Films, Menu, Aide and Quitter buttons, the tip and about
// buttons, the LED colours, full-screen work, minimising and dragging are its own, the poster
// slideshow is a Diaporama.
class frmMnu1 : public Forms::Form
{
    Q_OBJECT
public:
    frmMnu1();
    ~frmMnu1() override;

    // The menu of the run, created on first call and shown modeless.
    static void Affiche();
    static frmMnu1 *Instance();

    void Btn1_Click(int index);
    void Btn5_Click();
    void AffichageLCD();
    // The counter and the ticker shown again when the active base or its number of films
    // changed meanwhile (a base made active, films added or deleted from a window the
    // launcher opened), left running otherwise.
    void SuitLaBase();
    void m_t2_ThatTime();
    bool OkBmp(const QImage &image, const QString &strImg, QSize naturelle = {});
    void ChargeLed();
    void ChargeBmp();
    void LedColor(int couleur);
    QString DefZDR() const;

    // The full-screen button's click.
    void Btn4_Click();
    void Btn8_Click();

    // Set by the ready timer: before it the four main buttons do nothing.
    bool MenuPret = false;
    short MaxMin = 0;
    QString ZdrTXT;
    bool OKChargeBMP = false;

    Diaporama &diaporama() const { return *m_diaporama; }
    FrmFond *fond() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool &cancel) override;

private:
    void Timer3_Timer();
    void Btn6_Click();
    void Btn7_Click();
    void LedBouton_Click(int index);
    void BruitageSaufAstuce();
    void PoseImagesBouton(Forms::PictureButton *bouton, int haut, int survol, int bas);
    void AmeneDevant();
    void FermeFond();
    // NbFilms counted again when another program committed to the base since it was counted.
    void SuitLesAutresProgrammes();

    Diaporama *m_diaporama;
    const void *m_baseSuivie = nullptr; // the connection whose other programs' commits are followed
    qint64 m_versionSuivie = -1;
    std::unique_ptr<FrmFond> m_fond;
};

} // namespace Videotheque
