#pragma once
#include <QList>
#include <QString>

// The statements of the receipt layout: their columns are the names a
// receipt layout's field items may use.
namespace PrintLayOutMiniImprSQL {

// A header column too costly to compute when the layout does not print it:
// the header carries Marcador, and a run that prints Campo puts Expressao in its place.
struct TCampoOpcional {
    const char *Campo;
    const char *Expressao;
    const char *Marcador;
};
const QList<TCampoOpcional> &CamposOpcionais();
// The header with every optional column's placeholder.
QString Pedido();
// The header with the optional columns pCampos (upper-case names) computed.
QString PedidoCom(const QList<QString> &pCampos);
QString Itens();  // without its order: the run appends the layout's
QString Pagamentos();
QString Fatura();
QString Cheques();
QString Convenio();
QString PreBaixa();
QString ValePresente();
// The change given back: the order layout's payments statement, opened for the outgoing side.
QString Troco();

}  // namespace PrintLayOutMiniImprSQL
