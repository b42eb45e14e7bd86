#pragma once

#include "Form.h"

// The general backup window: every base of the data folder backed up in turn, a progress bar
// and the name of the base being saved. Unattended (SauvegardeAutoOutils), it writes the marker
// "ok.sav" and ends the program; otherwise it closes itself when the work is done.
class frmsauvetout : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmsauvetout(QWidget *parent = nullptr);
    ~frmsauvetout() override;

    // Runs the backup of every base. False when the backups folder is missing (after the message).
    bool SauveToutesBases();
    // The unattended run: the window shown without waiting for its activation, the backup run.
    bool Lance();
    // The number of archives made by the last run.
    int archivesFaites() const { return m_archives; }
    // The bases the last run did not save, each "<name> : <why>".
    const QStringList &erreurs() const { return m_erreurs; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool m_lance = false;
    int m_archives = 0;
    QStringList m_erreurs;
};
