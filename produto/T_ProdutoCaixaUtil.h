#pragma once
#include <QString>

class TAbsDataBase;

// How a box code's factor applies to the quantity typed.
enum TFatorConversaoTipo { TpFatorMultiplicacao = 0, TpFatorDivisao = 1 };

struct T_ProdutoCaixaResult {
    QString FCodigoBarra;  // the unit's barcode; empty when the code is no box code
    TFatorConversaoTipo FOperacao = TpFatorMultiplicacao;
    double FFator = 0;
};

// A box's barcode (PRODUTO_CODIGO_CAIXA) read as the unit's barcode and a factor,
// for the items that accept a scanned box.
class T_ProdutoCaixaUtil {
public:
    T_ProdutoCaixaUtil() = delete;
    // Read on the database's read path (the default database when none is given); raises
    // TExceptionValidacao with the database's message when the read fails.
    static T_ProdutoCaixaResult Execute(const QString &pCodigoBarraPacote, TAbsDataBase *pBase = nullptr);
    // The quantity of units for a quantity of boxes (a non-positive one stays).
    static double Quantidade(const T_ProdutoCaixaResult &pCaixa, double pQuantidade);
};
