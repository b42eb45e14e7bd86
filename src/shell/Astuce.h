#pragma once

#include "Form.h"

#include <QString>
#include <QStringList>

// The tip of the day: one line of the tips file drawn at random, another on request, the
// choice of showing tips at start-up, and the way to the first-use notice.
class frmTip : public Forms::Form
{
    Q_OBJECT
public:
    frmTip();

    // Reads every line of the file (an empty one included) once per opening, then draws a
    // tip. False, with nothing changed, when the path is empty or names no file.
    bool LoadTips(const QString &chemin);
    // Shows the tip at the current index; nothing when there is no tip.
    void DisplayCurrentTip();
    // Draws a tip at random, each one as likely, and shows it.
    void TipSuivant();

    const QStringList &Astuces() const { return m_astuces; }
    int IndexCourant() const { return m_index; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Deactivate() override;

private:
    QStringList m_astuces;
    int m_index = 0; // 1 to the number of tips
};

namespace Videotheque {
// The tips file, one tip a line, in the Lib folder's "tips".
inline constexpr auto FichierAstuces = "Cinetip.dat";
QString CheminAstuces();
} // namespace Videotheque
