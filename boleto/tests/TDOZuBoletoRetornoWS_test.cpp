/*
 * Checks the record that holds a web service's answer, the header inside it and the component's
 * lists of titles and query results. The first tests create an answer, add rejections to it and
 * read them back by index. The largest one fills a source answer with distinct values, assigns it
 * to a destination that already has data, and compares both sides. The last one works on the
 * component, where titles and query results sit in separate lists and a title carries its own web
 * answer.
 */
#include <gtest/gtest.h>

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"

namespace {

// Gives the six fields different texts that share a suffix, so a copy that crosses two fields or
// two records shows up: suffix "1" gives Campo "campo1" and Valor "valor1".
void PreencherRejeicao(TDOZuBoletoRejeicao &ARejeicao, const QString &ASufixo)
{
    ARejeicao.Campo = QStringLiteral("campo") + ASufixo;
    ARejeicao.Mensagem = QStringLiteral("mensagem") + ASufixo;
    ARejeicao.Valor = QStringLiteral("valor") + ASufixo;
    ARejeicao.Codigo = QStringLiteral("codigo") + ASufixo;
    ARejeicao.Versao = QStringLiteral("versao") + ASufixo;
    ARejeicao.Ocorrencia = QStringLiteral("ocorrencia") + ASufixo;
}

TEST(TDOZuBoletoRetornoWS, NovoVazio)
{
    // Being const, this object also requires that the rejection list can be read through a const
    // answer.
    const TDOZuBoletoRetornoWS lRetorno;
    EXPECT_EQ(lRetorno.HTTPResultCode, 0);
    EXPECT_EQ(lRetorno.proximoIndice, 0);
    EXPECT_FALSE(lRetorno.indicadorContinuidade);
    EXPECT_EQ(lRetorno.ListaRejeicao().Count(), 0);
    EXPECT_EQ(lRetorno.DadosRet.TituloRet.Mensagem.Count(), 0);
    EXPECT_EQ(lRetorno.DadosRet.TituloRet.Sacado.NomeSacado, QString());
    EXPECT_EQ(lRetorno.Header.Operacao, tpInclui);
}

TEST(TDOZuBoletoRetornoWS, RejeicoesCriadasEmOrdem)
{
    TDOZuBoletoRetornoWS lRetorno;
    TDOZuBoletoRejeicao *lPrimeira = lRetorno.CriarRejeicaoLista();
    TDOZuBoletoRejeicao *lSegunda = lRetorno.CriarRejeicaoLista();
    EXPECT_NE(lPrimeira, lSegunda);
    // Stops the test on a wrong count, since the next line reads index 1. Valid indexes run from 0
    // to Count() - 1, so with two rejections index 2 raises EListError.
    ASSERT_EQ(lRetorno.ListaRejeicao().Count(), 2);
    EXPECT_EQ(lRetorno.ListaRejeicao().GetObject(1), lSegunda);
    EXPECT_THROW(lRetorno.ListaRejeicao().GetObject(2), EListError);
}

TEST(TDOZuBoletoRetornoWS, AssignCopiaTudoEAcrescentaRejeicoes)
{
    TDOZuBoletoRetornoWS lOrigem;
    lOrigem.CodRetorno = QStringLiteral("201");
    lOrigem.HTTPResultCode = 201;
    lOrigem.JSON = QStringLiteral("{\"ok\":true}");
    lOrigem.indicadorContinuidade = true;
    lOrigem.proximoIndice = 50;
    lOrigem.Header.SetAgencia(QStringLiteral("1234"));
    lOrigem.Header.Operacao = tpConsulta;
    lOrigem.DadosRet.Excecao = QStringLiteral("nenhuma");
    lOrigem.DadosRet.IDBoleto.LinhaDig = QStringLiteral("0019...");
    lOrigem.DadosRet.Comprovante.Hora = QStringLiteral("10:00");
    TDOZuBoletoTituloRet &lTitulo = lOrigem.DadosRet.TituloRet;
    lTitulo.NossoNumero = QStringLiteral("123");
    lTitulo.ValorDocumento = Currency(99.9);
    lTitulo.Vencimento = EncodeDate(2025, 3, 10);
    lTitulo.CodigoMoraJuros = cjTaxaMensal;
    lTitulo.Mensagem.Add(QStringLiteral("linha 1"));
    lTitulo.Sacado.NomeSacado = QStringLiteral("Pagador");
    lTitulo.SacadoAvalista.CNPJCPF = QStringLiteral("111");
    PreencherRejeicao(*lOrigem.CriarRejeicaoLista(), QStringLiteral("1"));
    PreencherRejeicao(*lOrigem.CriarRejeicaoLista(), QStringLiteral("2"));

    TDOZuBoletoRetornoWS lDestino;
    // The destination starts with an account the source lacks and with a rejection of its own.
    // Without them, keeping could not be told from overwriting, nor appending from replacing.
    lDestino.Header.SetContaCorrente(QStringLiteral("999"));
    PreencherRejeicao(*lDestino.CriarRejeicaoLista(), QStringLiteral("0"));
    lDestino.Assign(lOrigem);

    EXPECT_EQ(lDestino.CodRetorno, QStringLiteral("201"));
    EXPECT_EQ(lDestino.HTTPResultCode, 201);
    EXPECT_EQ(lDestino.JSON, lOrigem.JSON);
    EXPECT_TRUE(lDestino.indicadorContinuidade);
    EXPECT_EQ(lDestino.proximoIndice, 50);
    EXPECT_EQ(lDestino.Header.Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(lDestino.Header.ContaCorrente(), QStringLiteral("999")) << "an empty source account does not overwrite";
    EXPECT_EQ(lDestino.Header.Operacao, tpConsulta);
    EXPECT_EQ(lDestino.DadosRet.Excecao, QStringLiteral("nenhuma"));
    EXPECT_EQ(lDestino.DadosRet.IDBoleto.LinhaDig, QStringLiteral("0019..."));
    EXPECT_EQ(lDestino.DadosRet.Comprovante.Hora, QStringLiteral("10:00"));
    const TDOZuBoletoTituloRet &lCopia = lDestino.DadosRet.TituloRet;
    EXPECT_EQ(lCopia.NossoNumero, QStringLiteral("123"));
    EXPECT_EQ(lCopia.ValorDocumento, Currency(99.9));
    EXPECT_EQ(lCopia.Vencimento, EncodeDate(2025, 3, 10));
    EXPECT_EQ(lCopia.CodigoMoraJuros, cjTaxaMensal);
    EXPECT_EQ(lCopia.Mensagem.Text(), lTitulo.Mensagem.Text());
    EXPECT_EQ(lCopia.Sacado.NomeSacado, QStringLiteral("Pagador"));
    EXPECT_EQ(lCopia.SacadoAvalista.CNPJCPF, QStringLiteral("111"));

    // One rejection was there before and two come from the source, so 1 + 2 = 3. The old one keeps
    // index 0, and destination index i matches source index i - 1.
    ASSERT_EQ(lDestino.ListaRejeicao().Count(), 3);
    EXPECT_EQ(lDestino.ListaRejeicao()[0]->Campo, QStringLiteral("campo0"));
    for (int i = 1; i <= 2; ++i) {
        const TDOZuBoletoRejeicao &r = *lDestino.ListaRejeicao()[i];
        const TDOZuBoletoRejeicao &o = *lOrigem.ListaRejeicao()[i - 1];
        // The copies must be separate objects. With shared pointers the field comparisons below
        // would pass trivially, and both lists would refer to the same rejections.
        EXPECT_NE(&r, &o);
        EXPECT_EQ(r.Campo, o.Campo);
        EXPECT_EQ(r.Mensagem, o.Mensagem);
        EXPECT_EQ(r.Valor, o.Valor);
        EXPECT_EQ(r.Codigo, o.Codigo);
        EXPECT_EQ(r.Versao, o.Versao);
        EXPECT_EQ(r.Ocorrencia, o.Ocorrencia);
    }
    // Because Assign appends rejections, copying a record onto itself without a special case would
    // add its own three again.
    lDestino.Assign(lDestino);
    EXPECT_EQ(lDestino.ListaRejeicao().Count(), 3) << "assigning a record to itself changes nothing";
}

// Both setters ignore an empty text, which is what lets Assign keep the destination's account when
// the source has none. A value set once therefore cannot be cleared by passing an empty string.
TEST(TDOZuBoletoHeader, AgenciaVaziaGuardaAAnterior)
{
    TDOZuBoletoHeader lHeader;
    lHeader.SetAgencia(QStringLiteral("0001"));
    lHeader.SetAgencia(QString());
    EXPECT_EQ(lHeader.Agencia(), QStringLiteral("0001"));
    lHeader.SetContaCorrente(QStringLiteral("12"));
    lHeader.SetContaCorrente(QString());
    EXPECT_EQ(lHeader.ContaCorrente(), QStringLiteral("12"));
}

TEST(TDOZuBoleto, ListasDoComponente)
{
    TDOZuBoleto lBoleto;
    TDOZuBoletoRetornoWS *lRetorno = lBoleto.CriarRetornoWebNaLista();
    lBoleto.CriarRetornoWebNaLista();
    EXPECT_EQ(lBoleto.ListaConsultaRetornoWeb().Count(), 2);
    EXPECT_EQ(lBoleto.ListaConsultaRetornoWeb().GetObject(0), lRetorno);
    EXPECT_EQ(lBoleto.TotalListaRetornoWeb(), 0) << "counts titles, not query results";
    TDOZuTitulo *lTitulo = lBoleto.CriarTituloNaLista();
    EXPECT_EQ(lBoleto.TotalListaRetornoWeb(), 1);
    // The answer at index 0 is the very object inside the title, not a copy, so the addresses are
    // compared.
    EXPECT_EQ(&lBoleto.GetListaRetornoWeb(0), &lTitulo->RetornoWeb());
    EXPECT_EQ(lBoleto.ListadeBoletos().IndexOf(lTitulo), 0);

    // Replacing or removing a title frees it; the list is checked on every index.
    lBoleto.ListadeBoletos().SetObject(0, new TDOZuTitulo(&lBoleto));
    // From here on lTitulo points to a freed title, so the checks ask the list instead of using
    // the old pointer.
    EXPECT_NE(lBoleto.ListadeBoletos().GetObject(0), nullptr);
    EXPECT_THROW(lBoleto.ListadeBoletos().SetObject(1, nullptr), EListError);
    lBoleto.ListadeBoletos().Delete(0);
    EXPECT_TRUE(lBoleto.ListadeBoletos().IsEmpty());
}

}  // namespace
