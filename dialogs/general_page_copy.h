#pragma once
// The General page's part of the property sheet's copy map: its settings go into the
// page before the sheet opens and come back only after OK.
class CCorvaneExtension;
class CGeneralPage;

void CopyToGeneralPage(const CCorvaneExtension& object, CGeneralPage& page);
void CopyFromGeneralPage(const CGeneralPage& page, CCorvaneExtension& object);
