#pragma once
// An issuer on top of the tax fixture (FixtureImpostos.h): company E1 (21) with a CNPJ, state
// registration, address and the normal regime, in São Paulo homologation with layout 4.00,
// its NFC-e security code and its e-CNPJ (the test authority's RSA certificate); customer C1
// (31) with a CNPJ and an address; product 101 sold by the unit with a valid GTIN-13. Enough
// for the emission driver to build schema-valid documents from billed orders.
#include <QFile>
#include <QString>
#include <QStringList>

#include "TAbsDataBase.h"
#include "TestCertificates.h"
#include "Variant.h"
#include "config/TSysCfgSegredo.h"

namespace FixtureEmissao {

// The check digit of a GTIN body.
inline QString ComDigitoGtin(const QString &pCorpo)
{
    int lSoma = 0;
    for (int i = 0; i < pCorpo.length(); ++i)
        lSoma += pCorpo.at(pCorpo.length() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return pCorpo + QString::number((10 - lSoma % 10) % 10);
}

inline QString Gtin()
{
    return ComDigitoGtin(QStringLiteral("789123456789"));
}

// The statements, after CarregarFixtureImpostos; the XML folders of NF-e and NFC-e.
inline QStringList Comandos(const QString &pPastaNFe, const QString &pPastaNFCe)
{
    const auto S = [](const char *p) { return QString::fromUtf8(p); };
    return {
        S("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81', INSCRICAO_RG = '110.042.490.114', "
          "FANTASIA = 'E1', E_MAIL = 'e1@exemplo.com.br' where ID = 21"),
        S("update CADASTRO_ENDERECO set TIPO = 'RUA', LOGRADOURO = 'DAS FLORES', NUMERO = '100', "
          "BAIRRO = 'CENTRO', CEP = '01001-000', FONE = '(11) 3333-4444', FONE_PREFERENCIAL = 0 where ID = 21"),
        S("update CADASTRO_FISCAL set CRT = 2 where ID = 21"),
        S("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61', E_MAIL = 'compras@c1.com.br' where ID = 31"),
        S("update CADASTRO_ENDERECO set TIPO = 'AV', LOGRADOURO = 'PAULISTA', NUMERO = '1000', "
          "BAIRRO = 'BELA VISTA', CEP = '01310-100', FONE = '11999998888', FONE_PREFERENCIAL = 0 where ID = 31"),
        S("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0, ESTOQUE_ENTRADA_SAIDA = 'S', "
          "NFE_DATA_SAIDA_IMPRIME = 'S' where ID = 1"),
        S("update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'"),
        S("update or insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE') matching (ID)"),
        S("update PRODUTO set FK_PRODUTO_UNIDADE = 1"),
        S("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA') matching (ID)"),
        S("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (2, '060', 'ST ANTERIOR') matching (ID)"),
        S("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (3, '061', 'MONOFASICO') matching (ID)"),
        S("update TIPO_PEDIDO set FK_SITUACAO_TRIB_DEFAULT = 1 where ID = 1"),
        S("update or insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO') matching (ID)"),
        S("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) select P.ID, P.ID, 1, 100 from PRODUTO P "
          "where not exists (select 1 from PRODUTO_PRECO X where X.ID = P.ID)"),
        S("update or insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) values (1, 101, '%1', 1) "
          "matching (ID)")
            .arg(Gtin()),
        S("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE, NFE_AMBIENTE, "
          "NFCE_AMBIENTE, NFE_VERSAO, NFCE_VERSAO, NFE_DIRETORIO_REPOSITORIO, NFCE_DIRETORIO_REPOSITORIO, "
          "IDENTIFICADO_CSC, ID_TOKEN) values (21, '1', '2', 1, 1, 3, 3, '%1', '%2', '000001', '%3') "
          "matching (FK_EMPRESA)")
            .arg(pPastaNFe, pPastaNFCe, TSysCfgSegredo::Proteger(S("123456789012345678901234567890123456"))),
    };
}

// The company's e-CNPJ as a PKCS#12 file and its row of CADASTRO_CERT_DIGITAL; the first
// configuration copies the file into the row.
inline void Certificado(TAbsDataBase *pBase, const QString &pArquivo)
{
    QFile f(pArquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(TTestCertificates::Padrao().ClienteRsaPfx());
    f.close();
    pBase->ExecuteSQL(nullptr,
                      QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD) "
                                     "values (21, 21, 1, 1, ?, ?)"),
                      {Variant(pArquivo), Variant(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha()))});
}

}  // namespace FixtureEmissao
