#pragma once

#include <QMenu>
#include <QObject>

#include <array>

// The viewer's three popup menus, held by a window that is never shown: the zoom factors
// (`Mnu`), the way back to automatic zoom (`zoomanuel`) and the saving of the zoom window
// (`sauve`). Items keep the indexes of their menus; index 5 of `z2` does not exist.
class FrmMnu : public QObject
{
    Q_OBJECT
public:
    explicit FrmMnu(QObject *parent = nullptr);

    QMenu Mnu;
    QMenu zoomanuel;
    QMenu sauve;

    // `z2` 0 to 4: "Zoom x1" .. "Zoom x5"; 6 the separator, 7 "Zoom manuel".
    QAction *z2(int index) const;
    QAction *z3(int index) const; // 0: "Zoom automatique"
    QAction *sav(int index) const; // 0: "Enregistrer le zoom ", 1 separator, 2 "Enregistrer la sélection"

Q_SIGNALS:
    void z2_Click(int index);
    void z3_Click(int index);
    void sav_Click(int index);

private:
    std::array<QAction *, 8> m_z2{};
    QAction *m_z3 = nullptr;
    std::array<QAction *, 3> m_sav{};
};
