// Trees and street furniture, each family with the small atlas it wears.
#pragma once

#include <string>

// medis1, medis2 and berzas with "medziai.tga".
void WriteTrees(const std::string& modelDir, const std::string& textureDir);
// zibintas, siena and tvora with "gatves.tga".
void WriteStreetFurniture(const std::string& modelDir, const std::string& textureDir);
