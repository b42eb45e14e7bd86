#pragma once

#include "Form.h"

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

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
};
