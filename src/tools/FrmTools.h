#pragma once

#include "Form.h"

#include <QPixmap>

#include <functional>

// The maintenance program's start window: eight buttons, each opening one maintenance window
// modally, a quit button, an animated title, an LCD ticker and a picture rebuilt tile by tile.
class frmTools : public Forms::Form
{
    Q_OBJECT
public:
    frmTools();
    ~frmTools() override;

    // The window each of the eight buttons opens, by index; the windows of the folder register
    // themselves here. A button without one says the window is not in this version.
    static void EnregistreCommande(int index, std::function<void(frmTools *)> ouvre);

    void ButtonEx2_Click(int index);
    void DessineTitre();
    void LanceMosaique();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void paintEvent(QPaintEvent *e) override;

private:
    void OuvreSauvegardes();
    void OuvreModificationBase();

    bool m_premiere = true;
    int m_espacement = 0;
    int m_tuiles = 0;
    bool m_grille[10][10] = {};
    QPixmap m_image;
    QPixmap m_mosaique; // the tiles painted so far, over the background
};

// The French notice of a window not in this version.
void FenetreAbsente(const QString &nom);
