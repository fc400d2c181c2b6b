// The return, instruction and occurrence-reason tables: their rows, the lookups of the file
// and web-service roads (the index answers as a scan of the table in order would), the
// bridge banks and the instruction permission rules.
#include <gtest/gtest.h>

#include "TTituloProprioTeste.h"

#include <QHash>

#include <cstdlib>
#include <functional>

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Adds up the rows of each block of the bank instead of stopping at the first, so a bank split
// over several blocks is still counted whole. A negative ABanco, the default, counts the entire
// table; a bank with no block gives 0.
template <typename E>
int Linhas(std::span<const TCNABTabelaBanco<E>> ATabela, qint32 ABanco = -1)
{
    int n = 0;
    for (const auto &b : ATabela)
        if (ABanco < 0 || b.Banco == ABanco)
            n += int(b.Linhas.size());
    return n;
}

TEST(CNABTabelas, LinhasPorBanco)
{
    // Bank 0 holds the rows that answer for any bank, as the scan further down shows. The other
    // numbers count only the rows stored under the bank itself.
    const std::pair<qint32, int> kRetorno[] = {{0, 14},   {353, 24}, {104, 30}, {399, 20}, {1, 24}, {341, 71},
                                               {237, 32}, {756, 42}, {748, 22}, {422, 20}, {208, 56}};
    for (const auto &[lBanco, lLinhas] : kRetorno)
        EXPECT_EQ(Linhas(CNABTabelaRetorno(), lBanco), lLinhas) << lBanco;
    // The counts listed above add up to 355, so this total also proves that no bank outside the
    // list has rows. A new bank needs a row in the list and a new total.
    EXPECT_EQ(Linhas(CNABTabelaRetorno()), 355);
    EXPECT_EQ(Linhas(CNABTabelaRetorno(), 83), 0);

    const std::pair<qint32, int> kRemessa[] = {{353, 10}, {104, 9}, {399, 9}, {1, 9}, {341, 9},
                                               {237, 8},  {748, 10}, {422, 6}, {208, 10}};
    for (const auto &[lBanco, lLinhas] : kRemessa)
        EXPECT_EQ(Linhas(CNABTabelaRemessa(), lBanco), lLinhas) << lBanco;
    // Again the sum of the list above: 10 + 9 + 9 + 9 + 9 + 8 + 10 + 6 + 10 = 80.
    EXPECT_EQ(Linhas(CNABTabelaRemessa()), 80);
    EXPECT_EQ(Linhas(CNABWsTabelaRemessa()), 19);
    EXPECT_EQ(Linhas(CNABWsTabelaRetorno()), 38);
    // Thirteen is also the number of instruction kinds, 2 to 14, that Permitidas tries below.
    EXPECT_EQ(CNABTabelaPermissaoInstrucao().size(), 13u);
}

// Every reason list, by bank and return codes, against its stated number of rows.
TEST(CNABTabelas, LinhasDeCadaListaDeMotivos)
{
    // Retornos is the text a reason row carries in Membro: two-digit return codes joined by a bar,
    // each of which the list applies to.
    struct TLista {
        qint32 Banco;
        const char *Retornos;
        int Linhas;
    };
    // Compared position by position with the table, so the order here must follow the table's. The
    // same return code may stand in two lists of one bank, as 03 does in both of the first lists
    // of 399.
    const TLista kListas[] = {
        {353, "03|26|30", 64}, {353, "06|09|17", 13},
        {341, "03", 39}, {341, "17", 24}, {341, "16", 35}, {341, "15", 5}, {341, "18", 4},
        {399, "03|26|30|31", 26},
        // With its row 37, whose text opens with 38.
        {399, "03|26|30", 56},
        {399, "06|09|17", 7}, {399, "02", 14},
        {1, "02|03|26|40", 108}, {1, "28", 20}, {1, "06|09|17", 23},
        {237, "02", 30}, {237, "03", 34}, {237, "06", 3}, {237, "09", 2}, {237, "10", 6}, {237, "15", 2},
        {237, "17", 2}, {237, "27", 10}, {237, "28", 94}, {237, "30", 34}, {237, "32", 37}, {237, "33", 4},
        {104, "02|03|26|30", 99}, {104, "28", 24}, {104, "06|09|17", 12},
        // With its row 062, whose text opens with 063.
        {422, "03", 72},
        {208, "02|03|26|30", 95}, {208, "28", 20}, {208, "06|09|17", 23},
    };
    // The lists as the table holds them: consecutive rows of one bank and one list.
    QList<TLista> lAchadas;
    for (const auto &b : CNABTabelaOcorrencia())
        for (const auto &l : b.Linhas) {
            // A new list begins where the bank or the membership text changes. The texts are
            // compared by content, since two equal literals need not share an address. A list
            // interrupted by another one would be counted as two and fail the size check below.
            if (lAchadas.isEmpty() || lAchadas.last().Banco != b.Banco || qstrcmp(lAchadas.last().Retornos, l.Membro) != 0)
                lAchadas.append({b.Banco, l.Membro, 0});
            ++lAchadas.last().Linhas;
        }
    // Must stop the test on a mismatch, because the loop indexes kListas with positions of
    // lAchadas.
    ASSERT_EQ(lAchadas.size(), qsizetype(std::size(kListas)));
    for (qsizetype i = 0; i < lAchadas.size(); ++i) {
        EXPECT_EQ(lAchadas[i].Banco, kListas[i].Banco) << i;
        EXPECT_STREQ(lAchadas[i].Retornos, kListas[i].Retornos) << i;
        EXPECT_EQ(lAchadas[i].Linhas, kListas[i].Linhas) << kListas[i].Banco << " " << kListas[i].Retornos;
    }
}

// Codes are whole numbers in text, so a lookup by number finds them.
TEST(CNABTabelas, CodigosSaoNumeros)
{
    // toInt accepts only a text that is a number as a whole. The atoi used in the scans below
    // would answer 0 for letters and the leading digits for a mixed text, hiding a bad row. A
    // reason the bank labels with a letter is therefore keyed by a number, as A4 is by 104 for
    // bank 1.
    const auto Numero = [](const char *ACodigo) {
        bool lOk = false;
        QString::fromLatin1(ACodigo).toInt(&lOk);
        return lOk;
    };
    for (const auto &b : CNABTabelaRetorno())
        for (const auto &l : b.Linhas)
            EXPECT_TRUE(Numero(l.Codigo)) << b.Banco << " " << l.Codigo;
    for (const auto &b : CNABTabelaOcorrencia())
        for (const auto &l : b.Linhas) {
            EXPECT_TRUE(Numero(l.Codigo)) << b.Banco << " " << l.Codigo;
            ASSERT_NE(l.Texto, nullptr);
            // Each member must have exactly two digits, because a lookup turns return code 3 into
            // "03" and compares it with the members as text.
            for (const QString &r : QString::fromLatin1(l.Membro).split(u'|'))
                EXPECT_TRUE(r.size() == 2 && Numero(r.toLatin1().constData())) << b.Banco << " " << l.Membro;
        }
}

// Resultado is the code as the table writes it, which the lookup returns as text although it was
// asked by number.
struct CasoRetorno {
    qint32 Banco, Codigo;
    const char *Resultado, *Descricao;
    TCNAB_Retorno_Tipo Tipo;
};

TEST(TCNABRetornoFunctions, GetValueRetorno)
{
    // Banks 8 and 33 are answered from the rows of 353. A negative code finds a row for something
    // sent to the bank instead of received from it: -2 is the write-off request, instruction kind
    // 2.
    const CasoRetorno kCasos[] = {
        {353, 6, "6", "Liquidação", TCNAB_RT_LIQUIDACAO},
        {33, 6, "6", "Liquidação", TCNAB_RT_LIQUIDACAO},
        {8, 6, "6", "Liquidação", TCNAB_RT_LIQUIDACAO},
        {208, 6, "6", "Liquidação", TCNAB_RT_LIQUIDACAO},
        {341, -2, "-2", "Remessa - Pedido de Baixa", TCNAB_RT_OUTROS},
        {422, 0, "0", "CNAB - NENHUM", TCNAB_RT_OUTROS},
        {341, 24, "24", "Instrução de protesto sustada", TCNAB_RT_RETIRADA_CARTORIO},
        {748, 19, "19", "Confirmação recebimento de instrução de protesto", TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_PROTESTO},
        {756, 30, "30", "Alteração/Exclusão de dados rejeitada", TCNAB_RT_ALTERACAO_DADOS_REJEITADA},
        // Inter answers through the boleto component's bank class.
        {77, 6, "6", "06-Liquidação Normal", TCNAB_RT_LIQUIDACAO},
    };
    for (const CasoRetorno &c : kCasos) {
        const TCNABFunctionRecord r = TCNABRetornoFunctions::GetValueRetorno(c.Banco, c.Codigo);
        EXPECT_EQ(r.Codigo, S(c.Resultado)) << c.Banco << "/" << c.Codigo;
        EXPECT_EQ(r.Descricao, S(c.Descricao)) << c.Banco << "/" << c.Codigo;
        EXPECT_EQ(r.Tipo, c.Tipo) << c.Banco << "/" << c.Codigo;
    }
    // A code without a row is no error: the record comes back with code "-1", no description, and
    // Encontrado() false. Bank 83 shows the same for a bank that has an interface but no rows of
    // its own.
    for (const auto &[lBanco, lCodigo] : {std::pair{1, 7}, {341, 99}, {83, 2}, {341, -14}}) {
        const TCNABFunctionRecord r = TCNABRetornoFunctions::GetValueRetorno(lBanco, lCodigo);
        EXPECT_EQ(r.Codigo, S("-1")) << lBanco << "/" << lCodigo;
        EXPECT_EQ(r.Descricao, QString());
        EXPECT_FALSE(r.Encontrado());
    }
}

TEST(TCNABRetornoFunctions, BancoSemInterfaceRecusado)
{
    // Bank 41 has no interface, and that is an exception, unlike bank 83, which merely finds
    // nothing. All three lookups must refuse it with the same text.
    const QString kRecusa = S("Biblioteca não compativel com esse banco!");
    EXPECT_THROW(TCNABRetornoFunctions::GetValueRetorno(41, 6), TExceptionValidacao);
    EXPECT_EQ(Mensagem([] { TCNABRetornoFunctions::GetValueRetorno(41, 6); }), kRecusa);
    EXPECT_EQ(Mensagem([] { TCNABRetornoFunctions::GetRemessasBanco(41); }), kRecusa);
    EXPECT_EQ(Mensagem([] { TCNABRetornoFunctions::GetValueOcorrencia(41, 1, 3); }), kRecusa);
    // The table alone asks no interface.
    EXPECT_EQ(TCNABRetornoFunctions::GetValueRetornoAntigo(41, -2).Descricao, S("Remessa - Pedido de Baixa"));
}

TEST(TCNABRetornoFunctions, GetRemessasBanco)
{
    const std::vector<TCNAB_Remessa> l = TCNABRetornoFunctions::GetRemessasBanco(353);
    ASSERT_EQ(l.size(), 10u);
    // Pairs of the bank's own code and the instruction kind it stands for, which the record keeps
    // in Descricao as a number. The two differ: for bank 353 code 4 is kind 3 and code 18 is kind
    // 7. The order is the table's.
    const std::pair<const char *, TCobBanc_TipoOcorrencia> kEsperadas[] = {
        {"2", 2}, {"4", 3}, {"5", 4}, {"6", 5}, {"9", 6}, {"10", 10}, {"11", 11}, {"18", 7}, {"31", 12}, {"98", 13},
    };
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].Banco, 353);
        EXPECT_EQ(l[i].Codigo, S(kEsperadas[i].first));
        EXPECT_EQ(l[i].Descricao, kEsperadas[i].second);
    }
    // No mapping of Santander's other codes here; banks without rows get nothing.
    EXPECT_TRUE(TCNABRetornoFunctions::GetRemessasBanco(33).empty());
    // Bank 756 has 42 return rows but none for instructions, so having one table says nothing
    // about the other.
    EXPECT_TRUE(TCNABRetornoFunctions::GetRemessasBanco(756).empty());
    EXPECT_TRUE(TCNABRetornoFunctions::GetRemessasBanco(83).empty());
    const std::vector<TCNAB_Remessa> lItau = TCNABRetornoFunctions::GetRemessasBanco(341);
    ASSERT_EQ(lItau.size(), 9u);
    // Bank 341 calls kind 14 code 66; CNABDescricaoInstrucao names that kind "Negativação
    // Expressa".
    EXPECT_EQ(lItau.back().Codigo, S("66"));
    EXPECT_EQ(lItau.back().Descricao, 14);
    // None of the 80 table rows counted above belongs to bank 77, so its instructions come from
    // elsewhere, as its return codes do.
    EXPECT_FALSE(TCNABRetornoFunctions::GetRemessasBanco(77).empty());
}

TEST(TCnabRetornoFunctionsWs, CodigosComoTexto)
{
    // The web-service lookup compares codes as text, so "06" does not find the row "6". On the
    // file road, which compares numbers, both would be the same code.
    EXPECT_FALSE(TCnabRetornoFunctionsWs::GetValueRetorno(1, S("06")).Encontrado());
    const TCNABFunctionRecord r = TCnabRetornoFunctionsWs::GetValueRetorno(1, S("6"));
    EXPECT_EQ(r.Codigo, S("6"));
    EXPECT_EQ(r.Descricao, S("Liquidado"));
    EXPECT_EQ(r.Tipo, TCNAB_RT_LIQUIDACAO);
    // Bank 33 has its own rows here, and its code "2" is a payment, so sending it to 353 as the
    // file road does would be wrong.
    EXPECT_EQ(TCnabRetornoFunctionsWs::GetValueRetorno(33, S("2")).Descricao, S("Liquidado"));
    EXPECT_EQ(TCnabRetornoFunctionsWs::GetValueRetorno(77, S("5")).Tipo, TCNAB_RT_ENTRADA_CONFIRMADA);
    // Banks are not mapped on this road, and an unknown bank is no error.
    EXPECT_FALSE(TCnabRetornoFunctionsWs::GetValueRetorno(41, S("1")).Encontrado());
    EXPECT_FALSE(TCnabRetornoFunctionsWs::GetValueRetorno(1, S("20")).Encontrado());
    EXPECT_TRUE(TCnabRetornoFunctionsWs::GetRemessasBanco(77).empty());
    const std::vector<TCNAB_Remessa> l = TCnabRetornoFunctionsWs::GetRemessasBanco(353);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l.back().Descricao, 12);
    EXPECT_EQ(l.front().Codigo, QString());
    // Nine here and ten for 353 make up the 19 rows counted in LinhasPorBanco, which is why bank
    // 77 gets an empty list above.
    EXPECT_EQ(TCnabRetornoFunctionsWs::GetRemessasBanco(1).size(), 9u);
    // A code without a row, "99" here, is left out and takes no place in the result; the others
    // keep the order they were given in.
    EXPECT_EQ(TCnabRetornoFunctionsWs::GetTiposRetorno(1, {S("1"), S("99"), S("6")}),
              (QList<TCNAB_Retorno_Tipo>{TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_LIQUIDACAO}));
}

// A reason code means something only together with the return code it came with, so Retorno is
// part of the key.
struct CasoOcorrencia {
    qint32 Banco, Codigo, Retorno;
    const char *Resultado, *Descricao;
};

TEST(TCNABRetornoFunctions, GetValueOcorrencia)
{
    // Reason 15 of bank 341 shows the need for the return code: a duplicate number under 3, a
    // missing name under 16. The code returned is again the table's text, with its own zeros: 8
    // gives "08" for bank 33, and 56 gives "056" for bank 422.
    const CasoOcorrencia kCasos[] = {
        {341, 15, 3, "15", "15 - Nosso número em duplicidade no mesmo movimento"},
        {341, 15, 16, "15", "15 - Cnpj/cpf informado sem nome do sacador/avalista"},
        {341, 21, 3, "21",
         "21 - Carteira não aceita depositária correspondente\r   - Estado da agência diferente do estado do pagador\r"
         "   - Ag. Cobradora não consta no cadastro ou encerrando"},
        {33, 8, 3, "08", "08 - Nosso numero invalido"},
        {8, 1, 17, "01", "01 - Por saldo"},
        {422, 56, 3, "056", "056 - CLIENTE NÃO CADASTRADO"},
        {1, 104, 2, "104", "A4 - Sacado DDA"},
        {237, 49, 28, "49", "49 - Tarifa título baixado SUST/RET/CARTÓRIO "},
        {237, 60, 27, "60", "60 - Movimento para Título não cadastrado"},
        {208, 62, 2, "62", "62 - Tipo de Impressão Inválido"},
        {208, 65, 3, "65", "65 - Código do Banco para Débito Inválido"},
        {399, 1, 31, "01", "01 - Código do banco inválido"},
        // Rows whose text opens with another code answer the code they are keyed by.
        {399, 37, 3, "37", "38 – Prazo para protesto inválido"},
        {399, 38, 3, "38", "38 – Prazo para protesto inválido"},
        {422, 62, 3, "062", "063 - OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
        // Inter's reasons come from the boleto component's bank class.
        {77, 1, 2, "1", "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    };
    for (const CasoOcorrencia &c : kCasos) {
        const TCNABFunctionRecord r = TCNABRetornoFunctions::GetValueOcorrencia(c.Banco, c.Codigo, c.Retorno);
        EXPECT_EQ(r.Codigo, S(c.Resultado)) << c.Banco << "/" << c.Codigo << "/" << c.Retorno;
        EXPECT_EQ(r.Descricao, S(c.Descricao)) << c.Banco << "/" << c.Codigo << "/" << c.Retorno;
    }
    // Return codes match whole: 103 does not match the member "03", 0 becomes "00", which no list
    // has, and -3 is already two characters long and stays "-3". Reason 63 of bank 422 has no row,
    // because the text opening with 063 is keyed by 62.
    const CasoOcorrencia kNada[] = {
        {756, 1, 3}, {748, 1, 3}, {83, 1, 3},
        {422, 63, 3},
        // 35 is only in the list of 03, 26 and 30, not in the one that adds 31.
        {399, 35, 31},
        {341, 15, 103}, {341, 15, 0}, {341, 15, -3},
    };
    for (const CasoOcorrencia &c : kNada) {
        const TCNABFunctionRecord r = TCNABRetornoFunctions::GetValueOcorrencia(c.Banco, c.Codigo, c.Retorno);
        EXPECT_EQ(r.Codigo, S("-1")) << c.Banco << "/" << c.Codigo << "/" << c.Retorno;
        EXPECT_EQ(r.Descricao, QString());
    }
}

// What a plain scan of the tables in order answers, as the lookups must.
TCNABFunctionRecord RetornoPorVarredura(qint32 pBanco, qint32 pCodigo)
{
    // The mapping of 8 and 33 to 353 is written out again here on purpose: a reference that
    // borrowed it from the lookups could not show an error in it.
    const qint32 lBanco = pBanco == 8 || pBanco == 33 ? 353 : pBanco;
    // The first match in table order wins, and the rows of bank 0 take part for each bank. If a
    // code stands both under bank 0 and under the bank, the order of the blocks decides, so moving
    // blocks may change answers.
    for (const auto &b : CNABTabelaRetorno())
        if (b.Banco == lBanco || b.Banco == 0)
            for (const auto &l : b.Linhas)
                if (std::atoi(l.Codigo) == pCodigo)
                    return {S(l.Codigo), S(l.Texto), l.Membro};
    // A default record means not found. The index test compares its Codigo with the lookup's, so
    // both must carry the same "-1".
    return {};
}

TCNABFunctionRecord OcorrenciaPorVarredura(qint32 pBanco, qint32 pCodigo, qint32 pRetorno)
{
    const qint32 lBanco = pBanco == 8 || pBanco == 33 ? 353 : pBanco;
    // One digit gains a leading zero to match the members: 3 becomes "03", while 17 and 103 stay
    // as they are.
    QString lRetorno = QString::number(pRetorno);
    if (lRetorno.size() == 1)
        lRetorno.prepend(u'0');
    // Bank 0 is left out here, unlike in the return scan: reasons are looked up only under the
    // bank itself.
    for (const auto &b : CNABTabelaOcorrencia())
        if (b.Banco == lBanco)
            for (const auto &l : b.Linhas)
                if (std::atoi(l.Codigo) == pCodigo && QString::fromLatin1(l.Membro).split(u'|').contains(lRetorno)) {
                    // Filled field by field, leaving Tipo at its default: Membro in this table is
                    // the list of return codes, not a type.
                    TCNABFunctionRecord r;
                    r.Codigo = S(l.Codigo);
                    r.Descricao = S(l.Texto);
                    return r;
                }
    return {};
}

TEST(TCNABRetornoFunctions, IndiceRespondeComoVarredura)
{
    // Covers the banks with return rows, the common bank 0, the mapped 8 and 33, and 83, which has
    // no rows.
    const qint32 kBancos[] = {0, 1, 8, 33, 104, 208, 237, 341, 353, 399, 422, 748, 756, 83};
    for (qint32 lBanco : kBancos)
        for (qint32 c = -15; c <= 120; ++c) {
            // The Antigo lookups read the tables without asking for a bank interface, so they can
            // be compared with a scan even for bank 0.
            const TCNABFunctionRecord a = TCNABRetornoFunctions::GetValueRetornoAntigo(lBanco, c);
            const TCNABFunctionRecord e = RetornoPorVarredura(lBanco, c);
            // ASSERT and not EXPECT: the loops make 14 x 136 x 47, nearly 90,000, reason lookups,
            // and one broken rule would otherwise report thousands of failures.
            ASSERT_EQ(a.Codigo, e.Codigo) << lBanco << "/" << c;
            ASSERT_EQ(a.Descricao, e.Descricao) << lBanco << "/" << c;
            // The type is compared only for a found row; without one it has no meaning to the
            // caller.
            if (e.Encontrado())
                ASSERT_EQ(a.Tipo, e.Tipo) << lBanco << "/" << c;
            // Runs past both ends of the return codes in the lists, whose highest is 40, and
            // through the single digits that need padding.
            for (qint32 r = -1; r <= 45; ++r) {
                const TCNABFunctionRecord o = TCNABRetornoFunctions::GetValueOcorrenciaAntigo(lBanco, c, r);
                const TCNABFunctionRecord oe = OcorrenciaPorVarredura(lBanco, c, r);
                ASSERT_EQ(o.Codigo, oe.Codigo) << lBanco << "/" << c << "/" << r;
                ASSERT_EQ(o.Descricao, oe.Descricao) << lBanco << "/" << c << "/" << r;
            }
        }
}

TEST(TCNABRetornoFunctions, TextosDeInstrucaoEResultado)
{
    EXPECT_EQ(CNABDescricaoInstrucao(2), S("Pedido de Baixa"));
    EXPECT_EQ(CNABDescricaoInstrucao(9), S("Sustar Protesto e Manter Título em Carteira"));
    EXPECT_EQ(CNABDescricaoInstrucao(14), S("Negativação Expressa"));
    // Kind 1 and the registration kind are not instructions; they give an empty text, not an
    // error.
    EXPECT_EQ(CNABDescricaoInstrucao(1), QString());
    EXPECT_EQ(CNABDescricaoInstrucao(kCobBancOcorrenciaRegistro), QString());
    EXPECT_EQ(CNABDescricaoSucessoErro(0), S("Aceito"));
    EXPECT_EQ(CNABDescricaoSucessoErro(1), S("Recusado"));
    EXPECT_EQ(CNABDescricaoSucessoErro(2), S("Erro"));
    EXPECT_EQ(CNABDescricaoSucessoErro(3), QString());
    EXPECT_TRUE(TCNABRetornoFunctions::RetornoComErro(S("Alteração/Exclusão de dados rejeitada")));
    EXPECT_TRUE(TCNABRetornoFunctions::RetornoComErro(S("Entrada rejeitada")));
    // Decided from the description, and finding "Entrada rejeitada" inside a longer text is not
    // enough. Rewording a description in the tables can therefore change what counts as an error.
    EXPECT_FALSE(TCNABRetornoFunctions::RetornoComErro(S("Entrada rejeitada carnê")));
    EXPECT_FALSE(TCNABRetornoFunctions::RetornoComErro(S("Liquidação")));
}

// ATipos are the return types already in the title's log, APendentes the instructions still
// waiting for an answer. Kinds are tried in ascending order, so the expected lists must be
// ascending too.
QList<TCobBanc_TipoOcorrencia> Permitidas(const QList<TCNAB_Retorno_Tipo> &ATipos, const QList<TCobBanc_TipoOcorrencia> &APendentes)
{
    QList<TCobBanc_TipoOcorrencia> r;
    for (TCobBanc_TipoOcorrencia k = 2; k <= 14; ++k)
        if (TCNABRetornoFunctions::PermiteInstrucao(k, ATipos, APendentes))
            r.append(k);
    return r;
}

TEST(TCNABRetornoFunctions, PermissaoDeInstrucoes)
{
    using L = QList<TCobBanc_TipoOcorrencia>;
    // A title whose log holds only its confirmed entry (bank 341 code 2).
    const QList<TCNAB_Retorno_Tipo> lEntrada = TCNABRetornoFunctions::GetTiposRetorno(341, {2, 99});
    // Code 99 has no row for bank 341 and is dropped, as on the web-service road.
    ASSERT_EQ(lEntrada, QList<TCNAB_Retorno_Tipo>{TCNAB_RT_ENTRADA_CONFIRMADA});
    // Missing are 4, which cancels a rebate, and 7, 8 and 9, which need the title at the notary.
    EXPECT_EQ(Permitidas(lEntrada, {}), (L{2, 3, 5, 6, 10, 11, 12, 13, 14}));
    // Cancelling a rebate needs one granted; stopping a protest needs the notary.
    EXPECT_EQ(Permitidas({TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_ABATIMENTO_CONCEDIDO}, {}),
              (L{2, 3, 4, 5, 6, 10, 11, 12, 13, 14}));
    const QList<TCNAB_Retorno_Tipo> lCartorio{TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_REMESSA_CARTORIO};
    // Compared with the confirmed entry alone, the notary adds 7, 8 and 9; 4 still waits for a
    // rebate.
    EXPECT_EQ(Permitidas(lCartorio, {}), (L{2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // Once written off, nothing more.
    EXPECT_EQ(Permitidas({TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_BAIXA}, {}), L{});
    // A paid title is less closed than one written off: 2, 13 and 14 stay allowed.
    EXPECT_EQ(Permitidas({TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_LIQUIDACAO}, {}), (L{2, 13, 14}));
    // A pending write-off blocks everything; a pending protest the kinds that need a live title.
    EXPECT_EQ(Permitidas(lCartorio, {2}), L{});
    // Of the twelve kinds allowed at the notary, a pending 6 takes away 3, 5, 10, 11, 12 and
    // itself.
    EXPECT_EQ(Permitidas(lCartorio, {6}), (L{2, 7, 8, 9, 13, 14}));
    // A pending 13 blocks itself, its counterpart 14 and the notary kinds 7, 8 and 9, and leaves
    // the rest.
    EXPECT_EQ(Permitidas(lCartorio, {13}), (L{2, 3, 5, 6, 10, 11, 12}));
    // Registration is refused even for a title that allows every instruction but 4, since it is
    // not an instruction.
    EXPECT_FALSE(TCNABRetornoFunctions::PermiteInstrucao(kCobBancOcorrenciaRegistro, lCartorio, {}));
}

}  // namespace
