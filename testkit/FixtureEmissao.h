#pragma once
// An issuer on top of the tax fixture (FixtureImpostos.h): company E1 (21) with a CNPJ, state
// registration, address and the normal regime, in São Paulo homologation with layout 4.00,
// its NFC-e security code and its e-CNPJ (the test authority's RSA certificate); customer C1
// (31) with a CNPJ and an address; product 101 sold by the unit with a valid GTIN-13. Enough
// for the emission driver to build schema-valid documents from billed orders.
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

#include "TAbsDataBase.h"
#include "TestCertificates.h"
#include "Variant.h"
#include "config/TSysCfgSegredo.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"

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

// An order of the customer, settled, with the given items (quantity, unit price) of one product.
inline void Pedido(TAbsDataBase *pBase, int pId, const QList<QPair<double, double>> &pItens, int pCliente = 31,
                   int pProduto = 101)
{
    double lTotal = 0;
    for (const auto &i : pItens)
        lTotal += i.first * i.second;
    pBase->ExecuteSQL(nullptr,
                      QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, "
                                     "DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, "
                                     "TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) values (%1, '%1', 21, "
                                     "1, %3, 2, current_timestamp, %2, %2, 0, 0, 0, 0, 1, 0)")
                          .arg(pId)
                          .arg(lTotal, 0, 'f', 2)
                          .arg(pCliente));
    int lSeq = 0;
    for (const auto &i : pItens) {
        ++lSeq;
        pBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                         "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR, "
                                         "FK_CODIGO_BARRA) values (%1, %2, %3, %4, %5, %6, 0, 0, 0, 0, %7)")
                              .arg(pId * 1000 + lSeq)
                              .arg(pId)
                              .arg(pProduto)
                              .arg(lSeq)
                              .arg(i.first, 0, 'f', 4)
                              .arg(i.second, 0, 'f', 4)
                              .arg(pProduto == 101 ? QStringLiteral("1") : QStringLiteral("null")));
    }
}

// Bills the order into an invoice numbered pNumero, series 1; its id (0 when not one invoice).
inline qint32 Faturar(TAbsDataBase *pBase, int pPedido, int pNumero = 1001)
{
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    c->SetPedidoID(pPedido);
    c->UtilizaFretePorContaPedido = true;
    const QList<qint32> lNotas = c->Execute();
    if (lNotas.size() != 1)
        return 0;
    const Variant n(lNotas.first());
    pBase->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set NRO_NOTA = ?, SERIE = '1' where ID = ?"),
                      {Variant(pNumero), n});
    pBase->ExecuteSQL(nullptr,
                      QStringLiteral("update NOTA_FISCAL_ITEM set FK_CFOP = coalesce(FK_CFOP, 1), "
                                     "FK_SITUACAO_TRIB = coalesce(FK_SITUACAO_TRIB, 1), "
                                     "FK_PRODUTO_UNIDADE = coalesce(FK_PRODUTO_UNIDADE, 1) where FK_NOTA_FISCAL = ?"),
                      {n});
    pBase->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1) where ID = ?"), {n});
    return lNotas.first();
}

}  // namespace FixtureEmissao
