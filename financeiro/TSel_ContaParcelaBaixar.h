#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "DateUtils.h"
#include "TBaseSelecao.h"

class TOtr_ContaBaixar;
class TDataSet;
class TField;

// The instalments to settle: loaded with their customer, order, invoice and
// current account, with days late, fine and interest worked out, the running
// sum of the ticked balances, a received amount spread over the ticked rows in
// due-date order, and each ticked row written by TOtr_ContaBaixar in one
// transaction.
class TSel_ContaParcelaBaixar : public TBaseSelecao {
public:
    explicit TSel_ContaParcelaBaixar(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // Filter values, consumed by the next Abrir.
    qint32 Cadastro = 0;
    qint32 ContaCorrente = 0;
    qint32 IDParcela = 0;
    qint32 IDConta = 0;
    qint32 Empresa = 0;
    TDateTime DataIni = 0, DataFim = 0;
    int DataTipo = 1;  // 0 issue date, 1 due date
    qint32 NotaNro = 0;
    QString PedidoNro;
    QString Documento;
    bool NCalcularJurosMulta = false;
    // The workstation's clock; 0 reads it.
    TDateTime Agora = 0;
    std::function<void(TSel_ContaParcelaBaixar *pSender, double pValor)> OnSomaChange;
    QString SQL_Text;

    void Abrir() override;
    void LimpaFiltro() override;
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void MarcaDesmarca() override;

    void CalculaDiasEmAtraso();
    void CalculaJurosMultaPadrao();
    void CalculaJurosMultaPix();
    // Spreads the amounts over the ticked rows; writes nothing.
    void Execute(double pTotalPagamento, double pTotalCreditoAcrecimo, double pTotalCreditoDesconto);
    // Every ticked row written in one transaction; a failure leaves none written.
    void ExecuteRecalculoDasContas();
    double SomaValor() const { return FSomaValor; }

protected:
    // The list's columns and its tables, for descendants that extend the query.
    static QString SQLColunas();
    static QString SQLOrigem();
    void AfterConstruction() override;
    void FieldOnChange(TField *Sender);
    void DataSetBeforePost(TDataSet *DataSet);
    void Ligar();
    void AcharCampos();

    double FSomaValor = 0;
    TOtr_ContaBaixar *FOtr_ContaBaixar = nullptr;
    bool FCalculando = false;
    // The fields the balance reads, found once after the first load.
    TField *FSaldo = nullptr;
    TField *FOrigem = nullptr;
    TField *FValores[7] = {};
};

// Receivables only, optionally of one charge type (255 all).
class TSel_CtaReceberBaixa : public TSel_ContaParcelaBaixar {
public:
    using TSel_ContaParcelaBaixar::TSel_ContaParcelaBaixar;
    int TipoCobranca = 255;
    void Abrir() override;
    void LimpaFiltro() override;
    QString RetornaFiltro() override;
};
