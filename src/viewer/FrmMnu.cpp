/*
 * Builds three menus and turns a click on an entry into a signal carrying that entry's index. The
 * accessors use the same indexes, so a caller can reach the action behind a signal.
 */
#include "FrmMnu.h"

FrmMnu::FrmMnu(QObject *parent) : QObject(parent)
{
    Mnu.setTitle(QStringLiteral("Menu"));
    zoomanuel.setTitle(QStringLiteral("zoom"));
    sauve.setTitle(QStringLiteral("sauve"));
    for (int i = 0; i < 5; ++i) {
        // No action group is set: a click toggles its own tick and leaves the others as they were.
        QAction *a = Mnu.addAction(QStringLiteral("Zoom x%1").arg(i + 1));
        a->setObjectName(QStringLiteral("z2_%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == 0);
        connect(a, &QAction::triggered, this, [this, i] { Q_EMIT z2_Click(i); });
        m_z2[size_t(i)] = a;
    }
    // Indexes are not menu positions: the loop stops at 4 and the separator takes 6, so 5 gets no
    // entry here.
    m_z2[6] = Mnu.addSeparator();
    m_z2[6]->setObjectName(QStringLiteral("z2_6"));
    m_z2[7] = Mnu.addAction(QStringLiteral("Zoom manuel"));
    m_z2[7]->setObjectName(QStringLiteral("z2_7"));
    connect(m_z2[7], &QAction::triggered, this, [this] { Q_EMIT z2_Click(7); });

    m_z3 = zoomanuel.addAction(QStringLiteral("Zoom automatique"));
    m_z3->setObjectName(QStringLiteral("z3_0"));
    connect(m_z3, &QAction::triggered, this, [this] { Q_EMIT z3_Click(0); });

    m_sav[0] = sauve.addAction(QStringLiteral("Enregistrer le zoom "));
    m_sav[1] = sauve.addSeparator();
    m_sav[2] = sauve.addAction(QStringLiteral("Enregistrer la sélection"));
    for (int i : {0, 1, 2}) {
        m_sav[size_t(i)]->setObjectName(QStringLiteral("sav_%1").arg(i));
        // The separator has a name but sends no signal.
        if (i != 1)
            connect(m_sav[size_t(i)], &QAction::triggered, this, [this, i] { Q_EMIT sav_Click(i); });
    }
}

QAction *FrmMnu::z2(int index) const
{
    // A separator's index returns its action too; an index out of range gives null.
    return index >= 0 && index < int(m_z2.size()) ? m_z2[size_t(index)] : nullptr;
}

QAction *FrmMnu::z3(int index) const
{
    return index == 0 ? m_z3 : nullptr;
}

QAction *FrmMnu::sav(int index) const
{
    return index >= 0 && index < int(m_sav.size()) ? m_sav[size_t(index)] : nullptr;
}
