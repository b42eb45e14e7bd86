#pragma once

#include "Form.h"

namespace Videotheque {

// The launcher: the start menu's second menu, eight picture buttons for the search, the
// printouts, the loans, the statistics, the cover page, the settings, the manual sleeve and
// the way back. Shown modally over the start menu, beside its right edge.
class frmMnu2 : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmMnu2(QWidget *menu = nullptr);
    ~frmMnu2() override;

    // Loads a launcher over `menu`, shows it modally and returns when it is closed.
    static void Affiche(QWidget *menu);

    void ChargeBmp();
    void Btn2_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
};

// The notices of the launcher's buttons that cannot act.
QString TextePretsLectureSeule(const QString &nomBase);
QString TexteComposantAbsent(const QString &composant);

} // namespace Videotheque
