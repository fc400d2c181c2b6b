#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"
#include "TParametrosPesquisa.h"
#include "enums/TStringFiltro.h"

// The party search: keywords with a relevance score (the simple search box), or
// one filter per field (the advanced box). Every value typed by the operator
// reaches the statement as a bound parameter; Abrir resets the filters.
class TCns_Cadastro : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QStringList FChaveConsulta;
    qint32 FID = 0;
    QString FRazao;
    TStringFiltro FRazaoTipo = Contem;
    QString FFantasia;
    QString FCNPJ_CPF;
    QString FCidade;
    QString FLogradouro;
    QString FUF;
    QString FFones;
    int FStatus = 255;  // 1 active, 2 inactive, anything else: both
    int FOrdem = 0;     // 0 by name, 1 by code
    qint32 FRepresentanteID = 0;
    qint32 FVendedorInternoID = 0;
    qint32 FVendedorExternoID = 0;

    // "ABC,123 XYZ": split at every comma and blank (an empty piece between two
    // separators is kept, as typed).
    static QStringList SepararChaves(const QString &pTexto);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // The advanced box's filters, which replace the key words: ID, RAZAO, RAZAO_TIPO (the
    // TStringFiltro), FANTASIA, CNPJ_CPF, CIDADE, LOGRADOURO, UF, FONES, STATUS, ORDEM.
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

protected:
    // The columns after the score, and the joins after CADASTRO Cad, of the descendant's statement.
    virtual QString Colunas() const;
    virtual QString Juncoes() const;
    // A new parameter holding pValor; its name, with the colon.
    QString Parametro(const Variant &pValor);
    bool PorChaves() const;
    QString Score();
    QString FiltroChaves();
    QString FiltroCampos();
    QString FiltroVendedores();

private:
    TParametrosPesquisa FParametros;
};

// The customer search: customers only (unless FFiltro), with their billing phones
// and city, and the customer filters of the advanced box.
class TCns_Cliente : public TCns_Cadastro {
public:
    using TCns_Cadastro::TCns_Cadastro;

    bool FFiltro = false;
    TDateTime FDataCadastroIni = 0;
    TDateTime FDataCadastroFim = 0;
    int FIcms = 0;        // 1, 2, 3: taxpayer, exempt, not a taxpayer
    int FPessoaTipo = 255; // 0 legal, 1 natural person
    QString FTelefone;

    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    QString Colunas() const override;
    QString Juncoes() const override;
};
