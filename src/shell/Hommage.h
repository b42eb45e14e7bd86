#pragma once

#include "Form.h"

#include <QString>

// The two tribute slideshows that a double-click on the program's icon opens in turn. Their
// pictures are a set of their own, installed apart from the program: without it the
// double-click does nothing.
namespace Videotheque {

// The folder of the pictures when they are installed unpacked, under the Lib folder.
inline constexpr auto DossierHommage = "qxzw";
// The picture set as the Lib folder may hold it.
inline constexpr auto JeuHommage = "qxzw.zip";

// Shows `VisuZW` or `VisuQX`, alternately (DiaporamaSuivant). Pictures installed unpacked are
// read where they are; otherwise the set is unpacked into a folder of the user's cache (the Lib
// folder of an installed program cannot be written), removed when the slideshow closes.
// Nothing happens when no picture set is installed.
void DiaporamaHommage();

// The two emblems of the slideshows that windows show where a double-click opens them:
// 1 a gilt statuette, 2 a film reel; drawn square, `cote` pixels wide.
QPixmap EmblemeHommage(int n, int cote = 40);

} // namespace Videotheque

// The first slideshow: a cover picture, slides "zw1.jpg" to "zw30.jpg" fitted into the frame
// `Image1`, one every four seconds, and a text.
class VisuZW : public Forms::Form
{
    Q_OBJECT
public:
    // `dossier`: the folder of the pictures.
    explicit VisuZW(const QString &dossier);
    int Diapositive() const { return m_n; }
    // One step of the timer: shows slide n and moves on (30 comes back to 1).
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;

private:
    QString m_dossier;
    int m_n = 1;
};

// The second slideshow: seven pictures "qximg0.jpg" to "qximg6.jpg", one every five seconds,
// under the caption "Une pensée pour une étoile trop tôt disparue...".
class VisuQX : public Forms::Form
{
    Q_OBJECT
public:
    explicit VisuQX(const QString &dossier);
    int Diapositive() const { return m_n; }
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;

private:
    QString m_dossier;
    int m_n = 1;
};
