// The bank selection of the boleto component: one row a member, with the class that serves
// it. It sits beside the bank classes so the facade knows none of them.
#include "boleto/TDOZuBanco.h"
#include "boleto/bancos/DEZOzAradeDiduv.h"
#include "boleto/bancos/DOZuBancoABCBrasil.h"
#include "boleto/bancos/DOZuBancoAilos.h"
#include "boleto/bancos/DOZuBancoAlfa.h"
#include "boleto/bancos/DEZOzAradeDiduvBradesco.h"
#include "boleto/bancos/DOZuBancoAmazonia.h"
#include "boleto/bancos/DOZuBancoAsaas.h"
#include "boleto/bancos/DOZuBancoBRB.h"
#include "boleto/bancos/DOZuBancoBS2.h"
#include "boleto/bancos/DOZuBancoBTGPactual.h"
#include "boleto/bancos/DOZuBancoBanese.h"
#include "boleto/bancos/DOZuBancoBanestes.h"
#include "boleto/bancos/DOZuBancoBic.h"
#include "boleto/bancos/DOZuBancoBocomBBM.h"
#include "boleto/bancos/DOZuBancoBradesco.h"
#include "boleto/bancos/DOZuBancoBradescoMoneyPlus.h"
#include "boleto/bancos/DOZuBancoBradescoSICOOB.h"
#include "boleto/bancos/DOZuBancoBrasil.h"
#include "boleto/bancos/DOZuBancoBrasilSICOOB.h"
#include "boleto/bancos/DOZuBancoC6.h"
#include "boleto/bancos/DOZuBancoCaixa.h"
#include "boleto/bancos/DOZuBancoCorrespondentesBradesco.h"
#include "boleto/bancos/DOZuBancoCitiBank.h"
#include "boleto/bancos/DOZuBancoCora.h"
#include "boleto/bancos/DOZuBancoCredisan.h"
#include "boleto/bancos/DOZuBancoCredisis.h"
#include "boleto/bancos/DOZuBancoCresol.h"
#include "boleto/bancos/DOZuBancoCresolSCRS.h"
#include "boleto/bancos/DOZuBancoDaycoval.h"
#include "boleto/bancos/DOZuBancoFibra.h"
#include "boleto/bancos/DOZuBancoHSBC.h"
#include "boleto/bancos/DOZuBancoIndustrialBrasil.h"
#include "boleto/bancos/DOZuBancoInter.h"
#include "boleto/bancos/DOZuBancoItau.h"
#include "boleto/bancos/DOZuBancoMercantil.h"
#include "boleto/bancos/DOZuBancoNordeste.h"
#include "boleto/bancos/DOZuBancoOriginal.h"
#include "boleto/bancos/DOZuBancoPefisa.h"
#include "boleto/bancos/DOZuBancoPenseBank.h"
#include "boleto/bancos/DOZuBancoPine.h"
#include "boleto/bancos/DOZuBancoPineBradesco.h"
#include "boleto/bancos/DOZuBancoRendimento.h"
#include "boleto/bancos/DOZuBancoSantander.h"
#include "boleto/bancos/DOZuBancoSicoob.h"
#include "boleto/bancos/DOZuBancoSicredi.h"
#include "boleto/bancos/DOZuBancoSisprime.h"
#include "boleto/bancos/DOZuBancoSofisa.h"
#include "boleto/bancos/DOZuBancoSulcredi.h"
#include "boleto/bancos/DOZuBancoSofisaItau.h"
#include "boleto/bancos/DOZuBancoSofisaSantander.h"
#include "boleto/bancos/DOZuBancoUnicredES.h"
#include "boleto/bancos/DOZuBancoUnicredRS.h"
#include "boleto/bancos/DOZuBancoUnicredSC.h"
#include "boleto/bancos/DOZuBancoUniprime.h"
#include "boleto/bancos/DOZuBancoVotorantim.h"
#include "boleto/bancos/DOZuBancoVortx.h"
#include "boleto/bancos/DOZuBanrisul.h"
#include "boleto/bancos/DOZuCaixaEconomicaSICOB.h"

#include <array>

namespace {

// Serves the rows with no bank class of their own, cobNenhum and cobBancoSisprimeAPI, by making
// the base class itself. It has the same signature as Criar<B>, so both kinds of row fill the same
// function pointer and a caller need not tell them apart.
TDOZuBancoClass *CriarBase(TDOZuBanco *AOwner) { return new TDOZuBancoClass(AOwner); }
// Each B gives a separate plain function, and the address of a function is a constant, which is
// what lets kBancos be constexpr and be checked while compiling. B must derive from
// TDOZuBancoClass and be constructible from a TDOZuBanco pointer, or its row does not compile.
// Several members may share one B: cobBancoDoBrasil, cobBancoDoBrasilAPI and cobBancoDoBrasilWS
// all make a TDOZuBancoBrasil. The quoted class name in a row is plain text that the compiler does
// not compare with B, so change the two together.
template <typename B>
TDOZuBancoClass *Criar(TDOZuBanco *AOwner)
{
    // Every call makes a new object and hands it back as a base class pointer. Nothing here stores
    // or deletes it, so its lifetime is the business of the caller and of the owner passed to the
    // constructor.
    return new B(AOwner);
}

// Row i is member i. A bank's class joins its row as Criar when it is written.
constexpr TDOZuBancoSelecao kBancos[] = {
    {cobNenhum,                  "TDOZuBancoClass",                   0,  0, "Não definido", 0, CriarBase},
    {cobBancoDoBrasil,           "TDOZuBancoBrasil",                  1,  9, "Banco do Brasil", 0, Criar<TDOZuBancoBrasil>},
    {cobSantander,               "TDOZuBancoSantander",              33,  7, "BANCO SANTANDER", 0, Criar<TDOZuBancoSantander>},
    {cobCaixaEconomica,          "TDOZuCaixaEconomica",             104,  0, "Caixa Economica Federal", 0, Criar<TDOZuCaixaEconomica>},
    {cobCaixaSicob,              "TDOZuCaixaEconomicaSICOB",        104,  0, "Caixa Economica Federal", 0, Criar<TDOZuCaixaEconomicaSICOB>},
    {cobBradesco,                "TDOZuBancoBradesco",              237,  2, "BRADESCO", 0, Criar<TDOZuBancoBradesco>},
    {cobItau,                    "TDOZuBancoItau",                  341,  7, "BANCO ITAU SA", 0, Criar<TDOZuBancoItau>},
    {cobBancoMercantil,          "TDOZuBancoMercantil",             389,  1, "Banco Mercantil", 0, Criar<TDOZuBancoMercantil>},
    {cobSicred,                  "TDOZuBancoSicredi",               748, 10, "Sicredi", 0, Criar<TDOZuBancoSicredi>},
    {cobBancoob,                 "TDOZuBancoSicoob",                756,  0, "SICOOB", 0, Criar<TDOZuBancoSicoob>},
    {cobBanrisul,                "TDOZuBanrisul",                    41,  8, "Banrisul", 0, Criar<TDOZuBanrisul>},
    {cobBanestes,                "TDOZuBancoBanestes",               21,  3, "Banestes", 0, Criar<TDOZuBancoBanestes>},
    {cobHSBC,                    "TDOZuBancoHSBC",                  399,  9, "HSBC", 0, Criar<TDOZuBancoHSBC>},
    {cobBancoDoNordeste,         "TDOZuBancoNordeste",                4,  3, "Banco do Nordeste", 0, Criar<TDOZuBancoNordeste>},
    {cobBRB,                     "TDOZuBancoBRB",                    70,  1, "BRB", 0, Criar<TDOZuBancoBRB>},
    {cobBicBanco,                "TDOZuBancoBic",                   237,  2, "Bradesco", 0, Criar<TDOZuBancoBic>},
    {cobBradescoSICOOB,          "TDOZuBancoBradescoSICOOB",        237,  2, "Bradesco", 756, Criar<TDOZuBancoBradescoSICOOB>},
    {cobBancoSafra,              "DEZOzAradeDiduv",                 422,  7, "Banco Safra", 0, Criar<DEZOzAradeDiduv>},
    {cobSafraBradesco,           "DEZOzAradeDiduvBradesco",         237,  2, "Banco Safra", 422, Criar<DEZOzAradeDiduvBradesco>},
    {cobBancoCECRED,             "TDOZuBancoAilos",                  85,  0, "AILOS", 0, Criar<TDOZuBancoAilos>},
    {cobBancoDaAmazonia,         "TDOZuBancoAmazonia",                3,  5, "Banco da Amazônia", 0, Criar<TDOZuBancoAmazonia>},
    {cobBancoDoBrasilSICOOB,     "TDOZuBancoBrasilSICOOB",            1,  9, "Banco do Brasil", 756, Criar<TDOZuBancoBrasilSICOOB>},
    {cobUniprime,                "TDOZuBancoUniprime",               99, 10, "Uniprime", 0, Criar<TDOZuBancoUniprime>},
    {cobUnicredRS,               "TDOZuBancoUnicredRS",              91,  4, "UNICRED", 0, Criar<TDOZuBancoUnicredRS>},
    {cobBanese,                  "TDOZuBancoBanese",                 47,  7, "Banese", 0, Criar<TDOZuBancoBanese>},
    {cobCrediSIS,                "TDOZuBancoCredisis",               97,  3, "CrediSIS", 0, Criar<TDOZuBancoCredisis>},
    {cobUnicredES,               "TDOZuBancoUnicredES",             136,  8, "UNICRED DO BRASIL", 0, Criar<TDOZuBancoUnicredES>},
    {cobBancoCresolSCRS,         "TDOZuBancoCresolSCRS",            237,  2, "Bradesco", 133, Criar<TDOZuBancoCresolSCRS>},
    {cobCitiBank,                "TDOZuBancoCitiBank",              745,  5, "CITIBANK", 0, Criar<TDOZuBancoCitiBank>},
    {cobBancoABCBrasil,          "TDOZuBancoABCBrasil",             246,  2, "ABC Brasil", 0, Criar<TDOZuBancoABCBrasil>},
    {cobDaycoval,                "TDOZuBancoDaycoval",              707,  2, "Banco Daycoval", 0, Criar<TDOZuBancoDaycoval>},
    {cobUniprimeNortePR,         "TDOZuBancoSisprime",               84,  1, "SISPRIME", 0, Criar<TDOZuBancoSisprime>},
    {cobBancoPine,               "TDOZuBancoPine",                  643,  2, "Pine", 0, Criar<TDOZuBancoPine>},
    {cobBancoPineBradesco,       "TDOZuBancoPineBradesco",          237,  2, "Bradesco", 643, Criar<TDOZuBancoPineBradesco>},
    {cobUnicredSC,               "TDOZuBancoUnicredSC",             237,  2, "BRADESCO", 0, Criar<TDOZuBancoUnicredSC>},
    {cobBancoAlfa,               "TDOZuBancoAlfa",                   25,  2, "BANCO ALFA S.A.", 0, Criar<TDOZuBancoAlfa>},
    {cobBancoDoBrasilAPI,        "TDOZuBancoBrasil",                  1,  9, "Banco do Brasil", 0, Criar<TDOZuBancoBrasil>},
    {cobBancoDoBrasilWS,         "TDOZuBancoBrasil",                  1,  9, "Banco do Brasil", 0, Criar<TDOZuBancoBrasil>},
    {cobBancoCresol,             "TDOZuBancoCresol",                133,  3, "Cresol", 0, Criar<TDOZuBancoCresol>},
    {cobMoneyPlus,               "TDOZuBancoBradescoMoneyPlus",     274,  7, "MONEYPLUS", 0, Criar<TDOZuBancoBradescoMoneyPlus>},
    {cobBancoC6,                 "TDOZuBancoC6",                    336,  0, "C6BANK", 0, Criar<TDOZuBancoC6>},
    {cobBancoRendimento,         "TDOZuBancoRendimento",            633,  2, "RENDIMENTO", 0, Criar<TDOZuBancoRendimento>},
    {cobBancoInter,              "TDOZuBancoInter",                  77,  9, "INTER", 0, Criar<TDOZuBancoInter>},
    {cobBancoSofisaSantander,    "TDOZuBancoSofisaSantander",        33,  7, "Banco Sofisa", 637, Criar<TDOZuBancoSofisaSantander>},
    {cobBS2,                     "TDOZuBancoBS2",                   218,  6, "Banco Bs2", 0, Criar<TDOZuBancoBS2>},
    {cobPenseBankAPI,            "TDOZuBancoPenseBank",               1,  9, "Pense Bank", 0, Criar<TDOZuBancoPenseBank>},
    {cobBTGPactual,              "TDOZuBancoBTGPactual",            208,  1, "BTG Pactual", 0, Criar<TDOZuBancoBTGPactual>},
    {cobBancoOriginal,           "TDOZuBancoOriginal",              212,  7, "ORIGINAL", 0, Criar<TDOZuBancoOriginal>},
    {cobBancoVotorantim,         "TDOZuBancoVotorantim",            655,  6, "Banco Votorantim", 0, Criar<TDOZuBancoVotorantim>},
    {cobBancoPefisa,             "TDOZuBancoPefisa",                174,  0, "PEFISA", 0, Criar<TDOZuBancoPefisa>},
    {cobBancoFibra,              "TDOZuBancoFibra",                 224,  0, "FIBRA", 0, Criar<TDOZuBancoFibra>},
    {cobBancoSofisaItau,         "TDOZuBancoSofisaItau",            341,  7, "BANCO SOFISA SA", 637, Criar<TDOZuBancoSofisaItau>},
    {cobBancoIndustrialBrasil,   "TDOZuBancoIndustrialBrasil",      604,  1, "BCO INDUSTRIAL", 0, Criar<TDOZuBancoIndustrialBrasil>},
    {cobBancoAthenaBradesco,     "TDOZuBancoAthenaBradesco",        237,  2, "BRADESCO", 0, Criar<TDOZuBancoAthenaBradesco>},
    {cobBancoQITechSCD,          "TDOZuBancoQITechSCD",             329,  2, "QI SCD", 0, Criar<TDOZuBancoQITechSCD>},
    {cobBancoUY3,                "TDOZuBancoUY3",                   457,  2, "UY3", 0, Criar<TDOZuBancoUY3>},
    {cobBancoBocomBBM,           "TDOZuBancoBocomBBM",              237,  2, "BRADESCO", 107, Criar<TDOZuBancoBocomBBM>},
    {cobBancoSicoob,             "TDOZuBancoSicoob",                756,  0, "SICOOB", 0, Criar<TDOZuBancoSicoob>},
    {cobBancoSisprime,           "TDOZuBancoSisprime",               84,  1, "SISPRIME", 0, Criar<TDOZuBancoSisprime>},
    {cobBancoAilos,              "TDOZuBancoAilos",                  85,  0, "AILOS", 0, Criar<TDOZuBancoAilos>},
    {cobBancoCora,               "TDOZuBancoCora",                  403,  9, "CORA", 0, Criar<TDOZuBancoCora>},
    {cobBancoSulcredi,           "TDOZuBancoSulcredi",              322,  0, "SULCREDI", 0, Criar<TDOZuBancoSulcredi>},
    {cobBancoCredisan,           "TDOZuBancoCredisan",               89,  2, "CREDISANCED", 0, Criar<TDOZuBancoCredisan>},
    {cobBancoSofisa,             "TDOZuBancoSofisa",                637,  9, "Banco Sofisa", 0, Criar<TDOZuBancoSofisa>},
    {cobBancoVortx,              "TDOZuBancoVortx",                 310,  7, "VORTX", 0, Criar<TDOZuBancoVortx>},
    {cobBancoAsaas,              "TDOZuBancoAsaas",                 461,  8, "ASAAS", 0, Criar<TDOZuBancoAsaas>},
    {cobBancoMultiplicaBradesco, "TDOZuBancoMultiplicaBradesco",    237,  2, "BRADESCO", 0, Criar<TDOZuBancoMultiplicaBradesco>},
    {cobBancoPetraBradesco,      "TDOZuBancoPetraBradesco",         237,  2, "BRADESCO", 0, Criar<TDOZuBancoPetraBradesco>},
    {cobBancoSisprimeAPI,        "TDOZuBancoClass",                   0,  0, "Não definido", 0, CriarBase},
};
// A member added to the enum without a row stops the build here. The order check below cannot see
// that case when the missing row is the last one: without cobBancoSisprimeAPI every remaining row
// would still sit at its own index, and that member would silently be served by row 0.
static_assert(std::size(kBancos) == std::size_t(EnumCount<TDOZuTipoCobranca>()));

// Proves that a row's index and its member's value are the same number, which BancoSelecao relies
// on when it indexes without searching. With the rows of cobCaixaEconomica and cobCaixaSicob
// swapped, i = 3 would find the member of value 4 and the answer would be false. It is constexpr,
// so it costs nothing at run time.
constexpr bool TabelaEmOrdem()
{
    // A repeated member is caught as well: its value can match only one of the two indexes it
    // stands at. So is a gap in the enum's values, since the row after the gap would carry a
    // number larger than its index.
    for (std::size_t i = 0; i < std::size(kBancos); ++i)
        if (std::size_t(kBancos[i].Tipo) != i)
            return false;
    // Reached only when the members of the rows run 0, 1, 2 and so on without a gap or a repeat.
    return true;
}
// Together with the count check above, this makes the table complete and ordered before the
// program can run. A new member therefore needs its row at the same place as in the enum, not
// merely somewhere in the table. Sorting the rows by name or by bank number would break the build
// here.
static_assert(TabelaEmOrdem(), "the bank selection is read by ordinal");

}  // namespace

// Finds the row by position alone. The bank number could not serve as the key, because it repeats:
// 104 stands in two rows and 237 in many, for banks that issue through Bradesco under classes of
// their own. The reference points into the constant table, so it stays valid for the whole run and
// needs no release. Looking a row up makes no bank object; that happens only when the row's
// function is called.
const TDOZuBancoSelecao &BancoSelecao(TDOZuTipoCobranca ATipo)
{
    // The conversion to an unsigned type lets a single comparison guard both ends. A negative
    // value, such as -1 cast to the enum from stored settings, becomes a huge number and fails the
    // same test as one past the end.
    const std::size_t i = ATipo;
    // A value outside the table answers row 0, cobNenhum, so the caller gets a complete row with a
    // working creation function and never a null. For example, 4 gives the row of cobCaixaSicob,
    // while 500 gives "Não definido" with the base class. A caller that must reject unknown values
    // has to test the row's Tipo, since nothing is raised here.
    return kBancos[i < std::size(kBancos) ? i : 0];
}
