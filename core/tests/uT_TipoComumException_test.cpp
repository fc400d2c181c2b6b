/*
 * Checks the texts that the exceptions carry and the class by which a handler can catch them. The
 * internal errors run through a table of codes and fixed messages, followed by a code outside it.
 * The remaining tests throw concrete classes and observe which catch clause takes them, so they
 * depend on the inheritance between those classes.
 */
#include <gtest/gtest.h>

#include "uT_TipoComumException.h"

#include <string>
#include "enums/TErroInternoMsg.h"

namespace {

struct CasoErroInterno {
    const char *nome;
    TErroInternoMsg codigo;
    const char16_t *texto;
};

const CasoErroInterno kErrosInternos[] = {
    {"ViolacaoSingleton", ErrIntMsg_ViolacaoSingleton, u"Violação do padrao singleton!"},
    {"RecursoNaoDisponivel", ErrIntMsg_RecursoNaoDisponivel, u"Recurso não Disponível!"},
    {"FalhaDeDefinicaoDeClasse", ErrIntMsg_FalhaDeDefinicaoDeClasse, u"Falha na definição de classe!"},
};

class ErroInterno : public testing::TestWithParam<CasoErroInterno> {};

TEST_P(ErroInterno, CreateErroInternoLevaOTextoFixo)
{
    const QString lTexto = QString::fromUtf16(GetParam().texto);
    try {
        // Caught through the base class on purpose: the cast below then shows that the factory
        // returned the derived class, not a sliced base.
        throw TExceptionErroInterno::CreateErroInterno(GetParam().codigo);
    } catch (const Exception &E) {
        EXPECT_NE(dynamic_cast<const TExceptionErroInterno *>(&E), nullptr);
        EXPECT_EQ(E.Message(), lTexto);
        EXPECT_EQ(QString::fromUtf8(E.what()), lTexto);
    }
}

INSTANTIATE_TEST_SUITE_P(TipoComum, ErroInterno, testing::ValuesIn(kErrosInternos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The parameterised suite is registered as TipoComum/ErroInterno, so this plain test can use the
// same name without a clash.
TEST(ErroInterno, CodigoForaDaTabelaNaoLeAlemDela)
{
    // 9 lies beyond the three codes in the table, so the message falls back to the number.
    const TExceptionErroInterno E(static_cast<TErroInternoMsg>(9));
    EXPECT_EQ(E.Message(), QStringLiteral("Erro interno 9"));
}

TEST(TipoComumException, AgrupamentoECapturadoComoTravaDeEstoque)
{
    const QString lTexto = QStringLiteral("Estoque insuficiente");
    try {
        throw TExceptionTravaVendaSemEstoqueOnAgrupamento(lTexto);
    } catch (const TExceptionTravaVendaSemEstoque &E) {
        EXPECT_EQ(E.Message(), lTexto);
        // Leaves before FAIL; any other exception is swallowed by the empty handler and ends
        // there.
        return;
    } catch (...) {
    }
    FAIL() << "the grouping block was not caught as a stock block";
}

// The error display logs all but validation errors, and tells them apart by class.
TEST(TipoComumException, ClassesSeDistinguemPorClasse)
{
    // The generic parameter keeps the concrete type, because throw uses the static type of its
    // operand. Handlers are tried in order, so the base Exception must come last or it would take
    // every case.
    const auto lClasse = [](auto pExcecao) -> std::string {
        try {
            throw pExcecao;
        } catch (const TExceptionValidacao &) {
            return "validacao";
        } catch (const TExceptionErroInterno &) {
            return "interno";
        } catch (const TExceptionRecursoNaoDisponivel &) {
            return "recurso";
        } catch (const TExceptionPDVMsg &) {
            return "pdv";
        } catch (const TExceptionTravaVendaSemEstoque &) {
            return "estoque";
        } catch (const Exception &) {
            return "outra";
        }
    };
    EXPECT_EQ(lClasse(TExceptionValidacao(QStringLiteral("x"))), "validacao");
    EXPECT_EQ(lClasse(TExceptionErroInterno(QStringLiteral("x"))), "interno");
    EXPECT_EQ(lClasse(TExceptionRecursoNaoDisponivel(QStringLiteral("x"))), "recurso");
    EXPECT_EQ(lClasse(TExceptionPDVMsg(QStringLiteral("x"))), "pdv");
    EXPECT_EQ(lClasse(TExceptionTravaVendaSemEstoque(QStringLiteral("x"))), "estoque");
    EXPECT_EQ(lClasse(EConvertError(QStringLiteral("x"))), "outra");
}

}  // namespace
