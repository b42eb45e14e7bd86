#pragma once

#include "Form.h"

namespace Videotheque {

// The background window of full-screen work: a borderless window the size of the screen,
// framed like the others, that shows the wallpaper of the picture store tiled over its face
// behind the start menu. A click on it brings the menu forward; its close picture ends the
// program through the menu.
class FrmFond : public Forms::Form
{
    Q_OBJECT
public:
    FrmFond();
    ~FrmFond() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void MenuDevant();
};

// The caption of the background window and of its side bar.
QString TitreFond();

} // namespace Videotheque
