#pragma once

#include "Form.h"

#include <QString>

#include <future>
#include <optional>
#include <vector>

// The statistics window of a base: its counts of films, supports, names, posters, trailers,
// music and loans, its newest films, the main folders and the main program's last use.
class infos : public Forms::Form
{
    Q_OBJECT
public:
    explicit infos(QWidget *outils = nullptr);
    ~infos() override;

    // Fills every box for the base of that display name.
    void LitDataGen(const QString &nom);
    // Waits for the counts under way, if any, and shows them.
    void AttendsComptes();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    using Comptes = std::vector<std::optional<qint64>>;
    void montreComptes(const Comptes &comptes);
    // The counts that read the whole base, on a second connection while the window shows.
    std::future<Comptes> m_comptes;
    int m_lot = 0;
};
