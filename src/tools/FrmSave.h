#pragma once

#include "Form.h"

#include <QStringList>

// The backups window: back up one base or every base, list the archives with their dates and
// restore one of them into the data folder. While the active base was missing at start, closing
// the window ends the program.
class frmSave : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmSave(QWidget *outils = nullptr);
    ~frmSave() override;

    void AnalyseSaveNew();
    void ChercheLastSave();
    void Proc_SauvegardeNew();
    void Proc_RestaurationNew();

    bool modeRestauration() const { return m_restauration; }
    // The archive file kept beside each entry of the list.
    const QStringList &archivesListees() const { return m_archives; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ChoisitMode(bool restauration);
    void ChoisitPortee(bool une);
    void Action();

    bool m_restauration = false;
    bool m_une = false;
    QStringList m_archives;
};
