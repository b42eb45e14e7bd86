#pragma once

#include "Form.h"
#include "FrmMnu.h"
#include "Imavu.h"

#include <QImage>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace Forms {
class PictureBox;
class PictureButton;
} // namespace Forms

// The full-size picture window: the picture at its real size in a viewport that scrolls with
// the mouse, the zoom panel with its magnifier (automatic mode) or the enlarged selection
// (manual mode), and the information panel with the file's name and size, the rename and
// close commands. It covers the screen and is shown modally by the component.
class Img1 : public Forms::Form
{
    Q_OBJECT
public:
    // `image` is the picture already read from `chemin`; the file is not read again.
    Img1(const QImage &image, QWidget *parent = nullptr);
    ~Img1() override;

    void AjusteImage();
    void ResizeMe();
    void ZoomManuel(bool manuel);
    void MajZoomMnu();
    void SaveImage(int index);

    // What the handlers of the window do, callable alike from its controls and its menus.
    void Check1_Click();
    void UpDown1_Change();
    void PicButtn1_Click();
    void PicButtn2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text1_Change();
    void z2_Click(int index);
    void Form_Click();
    // Mouse on the picture, in the picture's own pixels.
    void Picture2_MouseDown(Qt::MouseButton bouton, QPoint p);
    void Picture2_MouseMove(QPoint p);
    void Picture2_MouseUp(Qt::MouseButton bouton, QPoint p);
    void Picture3_MouseDown(Qt::MouseButton bouton, QPoint p);

    FrmMnu &menus() { return m_menus; }
    const Imavu::Disposition &disposition() const { return m_dispo; }
    // The zoom window's picture and the picture's offset in the viewport.
    QImage zoom() const { return m_loupe; }
    QPoint decalage() const;
    QSize tailleLoupe() const;
    QSize tailleVue() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void Loupe(QPoint p);
    void MontreLoupe();
    void EffaceLoupe();
    void EtatBoutons(bool edition);
    void PlaceImage(QPoint decalage);

    QImage m_image;
    QImage m_loupe;
    Imavu::Disposition m_dispo;
    FrmMnu m_menus;
    QWidget *m_interieur = nullptr; // the viewport's inside, which clips the picture
    QWidget *m_bande = nullptr;     // the rubber band drawn over the picture
    bool m_edition = false;
};
