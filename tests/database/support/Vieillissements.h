#pragma once

#include "BaseBuilder.h"

#include <functional>
#include <initializer_list>
#include <vector>

// Bases of the older layouts the upgrade steps bring up to date, for the tests of the upgrade
// and of a base kept on its old layout.
namespace cvtest {

// An older layout: what the base lacked before each upgrade step.
struct Vieillissement
{
    const char *nom;
    int etape;
    std::function<void(BaseBuilder &)> applique;
};

// The columns taken out of `table`.
void retire(BaseBuilder &b, const char *table, std::initializer_list<const char *> colonnes);
// A column given back in an older type.
void retype(BaseBuilder &b, const char *table, const char *colonne, Dao::FieldDef def);

// One older layout per upgrade step, in step order.
const std::vector<Vieillissement> &vieillissements();

// Rows an older base of every layout can hold: ALIEN (a DVD, a video file) and BRAZIL (a tape).
void remplit(BaseBuilder &b);

} // namespace cvtest
