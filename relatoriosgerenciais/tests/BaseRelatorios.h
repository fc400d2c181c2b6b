#pragma once
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "BaseTemporaria.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// A database from the schema with the registrations the report tests read: customers
// of each status, person kind and contributor kind, with and without a main address,
// area codes on other phones, districts "CENTRO", "CENTRO NORTE", "VILA CENTRO" and
// one with an apostrophe; sellers, suppliers with several addresses and without a
// line of business. The ids stay clear of what a new database holds.
inline const char *const kFixtureCadastros[] = {
    "insert into CADASTRO_RAMO_ATIVIDADE (ID, DESCRICAO) values (1, 'ALIMENTOS')",
    "insert into CADASTRO_RAMO_ATIVIDADE (ID, DESCRICAO) values (2, 'BEBIDAS')",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (51, 'VAREJO', 0)",
    // Sellers: 91 internal, 92 external.
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, STATUS, FISICA_JURIDICA) "
    "values (91, 'VENDEDOR INTERNO', 'S', 0, 1, 'F')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, STATUS, FISICA_JURIDICA) "
    "values (92, 'VENDEDOR EXTERNO', 'S', 1, 1, 'F')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_TRANSPORTADORA, STATUS, FISICA_JURIDICA) "
    "values (93, 'TRANSPORTES RAPIDOS', 'S', 1, 'J')",
    // Customers.
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
    "REGIME_APURACAO_ICMS, DATA_CADASTRO, FK_VENDEDOR, FK_REPRESENTANTE, FK_TABELA_PRECO, FK_TRANSPORTADORA, "
    "FRETE_POR_CONTA, CNPJ_CPF, OBSERVACAO, FK_CAD_RAMO_ATIVIDADE) values (101, 'ALFA LTDA', 'ALFA', 'S', 1, 'J', 1, 0, "
    "'2026-01-10', 91, 92, 51, 93, 2, '11.222.333/0001-81', 'CLIENTE DESDE 2010', 1)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
    "REGIME_APURACAO_ICMS, DATA_CADASTRO, FRETE_POR_CONTA) "
    "values (102, 'BETA COMERCIO', 'BETA', 'S', 2, 'J', 2, 2, '2026-02-10', 0)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
    "REGIME_APURACAO_ICMS, DATA_CADASTRO, FK_VENDEDOR) "
    "values (103, 'CARLOS SILVA', 'S', 0, 'F', 9, 0, '2026-01-20', 91)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
    "REGIME_APURACAO_ICMS, DATA_CADASTRO) values (104, 'DORA D''AVILA', 'S', 1, 'F', 9, 7, '2026-03-05')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
    "REGIME_APURACAO_ICMS, DATA_CADASTRO) values (105, 'SEM ENDERECO ME', 'S', 1, 'J', 9, 0, '2026-03-06')",
    // A supplier that is no customer.
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA, FK_CAD_RAMO_ATIVIDADE) "
    "values (201, 'FORNECEDOR UM', 'S', 1, 'J', 2)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA) "
    "values (202, 'FORNECEDOR SEM ATIVIDADE', 'S', 2, 'J')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA, FK_CAD_RAMO_ATIVIDADE) "
    "values (203, 'FORNECEDOR TRES', 'S', 1, 'J', 1)",
    // Addresses: 0 is the main one.
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, BAIRRO, CIDADE, UF, FONE, "
    "FONE_OUTRO, CELULAR) values (1, 101, 0, 'RUA XV', 10, 'CENTRO', 'SAO PAULO', 'SP', '(11)3333-1111', '', '')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, BAIRRO, CIDADE, UF, FONE) "
    "values (2, 102, 0, 'AV SETE', 'CENTRO NORTE', 'CURITIBA', 'PR', '(41)3333-2222')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, BAIRRO, CIDADE, UF, FONE_OUTRO) "
    "values (3, 102, 1, 'RUA DA COBRANCA', 'BATEL', 'CURITIBA', 'PR', '(11)9999-0000')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, BAIRRO, CIDADE, UF, CELULAR) "
    "values (4, 103, 0, 'RUA TRES', 'VILA CENTRO', 'SAO PAULO', 'SP', '(11)98888-7777')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, BAIRRO, CIDADE, UF, FONE) "
    "values (5, 104, 0, 'RUA QUATRO', 'D''AVILA', 'CAMPINAS', 'SP', '(19)3232-0000')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, BAIRRO, CIDADE, UF) "
    "values (6, 105, 2, 'RUA DA ENTREGA', 55, 'JARDIM', 'SANTOS', 'SP')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE) "
    "values (7, 201, 0, 'RUA A', 'CURITIBA', 'PR', '(41)1111-0001')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE) "
    "values (8, 201, 1, 'RUA B', 'CURITIBA', 'PR', '(41)1111-0002')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE) "
    "values (9, 201, 2, 'RUA C', 'LONDRINA', 'PR', '(43)1111-0003')",
};

class BaseRelatorios : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *s : kFixtureCadastros)
            Executar(QString::fromUtf8(s));
        ASSERT_TRUE(FSaida.isValid());
    }
    // The first column of every row the statement gives, as texts.
    QStringList Coluna(const QString &pSQL)
    {
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Field(0).AsString();
        q.Close();
        t.Commit();
        return r;
    }
    QTemporaryDir FSaida;
};

// The text of a PDF as poppler reads it, laid out as printed.
inline QString TextoPdf(const QString &pArquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pArquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The line of pTexto that holds pRotulo, its blanks folded.
inline QString LinhaCom(const QString &pTexto, const QString &pRotulo)
{
    for (const QString &l : pTexto.split(QLatin1Char('\n')))
        if (l.contains(pRotulo))
            return l.simplified();
    return QString();
}
