#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "TBase.h"

class TAbsMemDataSet;
class TField;

// The missing quantities of a quote's items placed in other companies of the
// group: each company's stock of every missing product, a suggested split, and
// the confirmation that writes one sale per company that took quantities, and a
// quote for what was left, all in one transaction.
class TOtr_OrcamentoToVendaSelEmpresa : public TBase {
public:
    TOtr_OrcamentoToVendaSelEmpresa(TBaseOwner AOwner, TAbsMemDataSet *pDtSetOrigem);
    ~TOtr_OrcamentoToVendaSelEmpresa() override;

    // ID, FK_PRODUTO, PRODUTO, CODIGO_BARRAS, QUANTIDADE, VALOR_UNITARIO, then
    // EST_<id> and QTD_<id> per company; rebuilt by each Consultar.
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    // The companies of the grid in column order (after Consultar: those found).
    const QList<qint32> &Empresas() const { return FEmpresas; }
    QString Fantasia(qint32 pEmpresa) const { return FFantasias.value(FEmpresas.indexOf(pEmpresa)); }

    qint32 Pedido = 0;
    qint32 Empresa = 0;
    QString Msg;
    bool FechaTela = true;
    // Quantities placed elsewhere per product (FK_PRODUTO, QUANTIDADE_INSERIDA), the conversion's.
    TAbsMemDataSet *DtSetOtrEmp = nullptr;

    void AddEmpresa(qint32 pValue) { FEmpresas << pValue; }
    void Clear() { FEmpresas.clear(); }
    void Consultar();
    void Execute();

    // What the companies cannot place of a row, the quote gets.
    static double SugerirQuantidade(double pFalta, double pEstoque, double pJaColocado);

private:
    void CarregarEmpresas(QList<QPair<qint32, QString>> &pEmpresas);
    void FieldOnChange(TField *Sender);
    bool VerificarDistribuicao();
    double Colocado();

    TAbsMemDataSet *FDtSetOrigem;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    QList<qint32> FEmpresas;
    QStringList FFantasias;
    bool FBloqueado = true;
};
