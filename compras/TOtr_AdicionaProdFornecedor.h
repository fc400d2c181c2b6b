#pragma once
#include <QHash>
#include <QString>
#include <memory>

#include "TBase.h"
#include "Variant.h"

// Where a cost change comes from; the price-log triggers read it from the connection.
enum TProdCustoOrigem {
    TCustoOrigem_NaoIdentificado = 0,
    TCustoOrigem_PedidoCompra = 1,
    TCustoOrigem_CadastroProduto = 2,
    TCustoOrigem_ImpNotaFiscal = 3
};

// After a purchase: the product (or its grade) is linked to the supplier with the
// purchase's prices, its cost follows the net purchase cost, the sale prices or
// their margins follow the cost, and the supplier may become the main one. One
// product per Execute, all in the object's transaction (the owner's when it has one).
class TAbsSQL;

class TOtr_AdicionaProdFornecedor : public TBase {
public:
    explicit TOtr_AdicionaProdFornecedor(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    qint32 ProdutoID = 0;
    qint32 FornecedorID = 0;
    double PrecoCompraBruto = 0;
    double PrecoCompraLiquido = 0;
    double PercentualIPI = 0;
    double PercentualDesc_1 = 0;
    double PercentualDesc_2 = 0;
    double PercentualAcresc = 0;
    double ICMSStUnitario = 0;
    double Frete = 0;
    double Seguro = 0;
    double FCPStValor = 0;
    double IPIValor = 0;
    double CBS = 0;
    double IBS_UF = 0;
    double IBS_MUN = 0;
    double ISEL = 0;
    bool OrigemPedido = false;
    TProdCustoOrigem OrigemAlteracao = TCustoOrigem_NaoIdentificado;

    void Execute();
    // The operation has no data set.
    TField *Campo(const QString &) override { return nullptr; }

private:
    TAbsDataBase *Base() const;
    void Contexto(const char *pVariavel, int pValor, bool pPropria = false);
    // Runs a price statement; an overflow zeroes the huge prices and tries once more.
    void ExecutarPreco(const QString &pSQL, const std::vector<Variant> &pValores, const QString &pZerar,
                       const Variant &pChaveZerar);
    void PreencheParametros(bool pGrade, bool pInserir, qint32 pId);
    void PreencheParametrosItensGrade();
    void AtualizaCustoGrade(double pCusto);
    std::vector<Variant> ColunasLink() const;
    // A statement of the run, prepared once per text for the life of the object.
    void Executar(const QString &pSQL, const std::vector<Variant> &pValores);
    QHash<QString, std::shared_ptr<TAbsSQL>> FSentencas;

    Variant FProdutoGradeID;
};
