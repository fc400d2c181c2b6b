#pragma once
#include <QString>

class TAbsTransaction;

// A search statement may open with a block to run first ("/*<executar_antes>"): the
// stock work table (ESTOQUE_TEMP) is emptied in the search's transaction and the
// statement takes the typed filter, quoted, for #OUTROS_FILTROS. Any other
// statement comes back as it was.
QString PrepararBlocoAntes(TAbsTransaction *pTransacao, const QString &pSelect, const QString &pFiltro);
