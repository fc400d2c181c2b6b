#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"
#include "enums/TConsultaOrdem.h"

class TField;

// An order type (TIPO_PEDIDO): what kind of operation it is, which way stock
// moves, who issues the invoice, the CFOP of each tax situation, the taxes it
// computes and how the tax reform treats it. Coded columns show and accept the
// words of their tables; the rules run only while the operator edits.
class TCfg_TipoPedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The code column and the key column of each CFOP pair, in the table's order.
    struct TParCFOP {
        const char *Chave;
        const char *Codigo;
    };
    static const QList<TParCFOP> &ParesCFOP();

    // The words of the coded columns, in code order.
    static const QStringList &TextosTipo();
    static const QStringList &TextosModelo();
    static const QStringList &TextosCodigo(const QString &pColuna);
    // "code - description" of each tax situation of PIS, COFINS or IPI, in table order.
    static QStringList TextosCST(const QString &pColuna);

    QString UF() const { return FUF; }
    QString CodMunicipio() const { return FCodMunicipio; }

    void FieldOnChange(TField *Sender) override;
    // The CFOP codes against the stock direction; raises on the first one that does not fit.
    void VerificaCFOP();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost();

private:
    bool Operando() const;
    void DataSetNewRecord();
    void FieldGetText(TField *Sender, QString &Text);
    void FieldSetText(TField *Sender, const QString &Text);
    void LerEnderecoEmpresa();
    void AtualizarReducoes();
    void AtualizarAliquotas(bool pLigar);
    // The state's IBS rate expression, empty when the company has no usable state.
    QString ExpressaoAliquotaUF() const;

    QString FUF;
    QString FCodMunicipio = QStringLiteral("0");
};

// The order-type search: each filter applies when set and all are cleared after every open.
class TCns_TipoPedido : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    enum TOrdem { CnsOrdem_Descricao = 0, CnsOrdem_ID = 1 };

    qint32 ID = 0;       // the code, bound as a parameter; 0 any
    QString DESCRICAO;   // a piece of the description
    int Ordem = CnsOrdem_Descricao;
    int Tipo = 255;      // the kind; 255 any
    int Emissao = 255;   // 0 own emission, 1 the other party's; 255 either
    qint32 Cfop = 0;     // a CFOP ID one of the searched CFOP columns holds; 0 any

    // The CFOP columns the Cfop filter looks in (exterior and gift columns are not searched).
    static const QStringList &ColunasCfopPesquisa();

    void AtribuirParametros(TAbsStatement &pStatement) override;
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
