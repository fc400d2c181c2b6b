// What every CNAB layout and return table must satisfy, and how overlays resolve.
#include <gtest/gtest.h>

#include "TBancoCnabTeste.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutsCnab.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

#include <QSet>

namespace {

// Every layout of the program, and the test bank's overlays, which show a bank's shape.
QList<TDescricaoLayoutCnab> TodosOsLayouts()
{
    // The boleto stays in a local because both overlays are reached through the bank inside it.
    // The list holds description objects, not references to that bank's layouts.
    auto lBoleto = BoletoComBancoCnabTeste();
    QList<TDescricaoLayoutCnab> lLayouts = LayoutsCnab();
    lLayouts << BancoCnabTesteDe(*lBoleto).LayoutCnab400().Descricao()
             << BancoCnabTesteDe(*lBoleto).LayoutCnab240().Descricao();
    return lLayouts;
}

TEST(LayoutsCnab, CamposContiguosDoTamanhoDeclaradoComLargurasQueCabemNosTipos)
{
    const QList<TDescricaoLayoutCnab> lLayouts = TodosOsLayouts();
    // Two entries come from the test bank, so LayoutsCnab() itself must give at least two. Without
    // this floor an empty list would pass the loop below with nothing checked.
    ASSERT_GE(lLayouts.size(), 4);
    for (const TDescricaoLayoutCnab &l : lLayouts) {
        SCOPED_TRACE(l.Nome.toStdString());
        EXPECT_FALSE(l.Registros.isEmpty());
        // The faults are joined and compared with an empty text, not merely counted, so a failure
        // prints each of them under the layout's name.
        EXPECT_EQ(ConferirLayoutCnab(l).join(u'\n').toStdString(), "");
    }
}

TEST(LayoutsCnab, RetornosDentroDaLinhaComLargurasQueCabemNasLeituras)
{
    const QList<TDescricaoRetornoCnab> lRetornos = RetornosCnab();
    // As with the layouts, an empty walk must fail here instead of passing the loop unchecked.
    ASSERT_GE(lRetornos.size(), 2);
    for (const TDescricaoRetornoCnab &r : lRetornos) {
        SCOPED_TRACE(r.Nome.toStdString());
        EXPECT_FALSE(r.Campos.isEmpty());
        EXPECT_EQ(ConferirRetornoCnab(r).join(u'\n').toStdString(), "");
    }
}

// The walk is made from the factories: every layout a component member with a class of its
// own or a class of the own layer's file factory can give is in it, once.
TEST(LayoutsCnab, CobreCadaLayoutQueAsFabricasDao)
{
    // Keyed by address, not by name: two different layouts may share a name, as the two Santander
    // ones do, and one layout may be reached through several banks. Telling them apart this way
    // needs layouts that outlive the bank object they were reached through, as the address of a
    // destroyed one could be used again.
    QSet<const void *> lDasFabricas;
    QStringList lNomes;
    // Generic because the component and the own layer have different layout classes; it needs no
    // more of them than Nome(). The name is added only on the first sight of an address, so lNomes
    // and the set grow together.
    const auto lJuntar = [&](const auto &ALayout) {
        if (!lDasFabricas.contains(&ALayout))
            lNomes << ALayout.Nome();
        lDasFabricas.insert(&ALayout);
    };
    TDOZuBoleto lBoleto;
    for (int i = 0; i < EnumCount<TDOZuTipoCobranca>(); ++i) {
        // A charge type whose selection has no Criar has no bank class of its own to ask, so it
        // adds nothing to the expected set.
        if (!BancoSelecao(TDOZuTipoCobranca(i)).Criar)
            continue;
        lBoleto.Banco().SetTipoCobranca(TDOZuTipoCobranca(i));
        const TDOZuBancoClass &lBanco = lBoleto.Banco().BancoClass();
        lJuntar(lBanco.LayoutCnab400());
        lJuntar(lBanco.LayoutCnab240());
        // A layout already given by one of the two calls above may turn up here again; lJuntar
        // drops the repeat.
        for (const TLayoutCnabBoleto *l : lBanco.LayoutsDoBanco())
            lJuntar(*l);
    }
    for (const QString &lCodigo : T_InterfaceArquivoFactory::Codigos()) {
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigo);
        // The cast is to a reference, so an interface of another class throws std::bad_cast and
        // fails the test, where a pointer cast would need a check for null.
        const auto &lBanco = dynamic_cast<const TOtr_CobBanc_InterfaceArquivoZelnar &>(*lInterface);
        for (const TCobBanc_LayoutArquivo lTipo : {CobBancLA_CNAB240, CobBancLA_CNAB400})
            if (lBanco.TemLayout(lTipo))
                lJuntar(lBanco.Layout(lTipo));
    }
    QStringList lDoWalk;
    for (const TDescricaoLayoutCnab &l : LayoutsCnab())
        lDoWalk << l.Nome;
    // The factories and the walk go through the layouts in different orders. Sorting makes the
    // comparison ignore order and still count repeated names.
    lNomes.sort();
    lDoWalk.sort();
    EXPECT_EQ(lDoWalk, lNomes);
    EXPECT_EQ(LayoutsCnab().size(), lDasFabricas.size());
    // The merged CNAB 240 layouts of the own layer no hand list used to reach.
    for (const char *lNome : {"Caixa CNAB 240", "HSBC CNAB 240", "Sicoob CNAB 240", "Sicredi CNAB 240"})
        EXPECT_TRUE(lDoWalk.contains(QString::fromUtf8(lNome))) << lNome;
    EXPECT_EQ(lDoWalk.count(QStringLiteral("Santander CNAB 240")), 2);  // the component's and the own layer's
}

// The same for the return tables: every one a bank class of either factory reads with.
TEST(LayoutsCnab, CobreCadaRetornoQueAsFabricasDao)
{
    QSet<const void *> lDasFabricas;
    TDOZuBoleto lBoleto;
    for (int i = 0; i < EnumCount<TDOZuTipoCobranca>(); ++i) {
        if (!BancoSelecao(TDOZuTipoCobranca(i)).Criar)
            continue;
        lBoleto.Banco().SetTipoCobranca(TDOZuTipoCobranca(i));
        for (const TRetornoCnabBoleto *r : lBoleto.Banco().BancoClass().RetornosDoBanco())
            lDasFabricas.insert(r);
    }
    QStringList lProprios;
    for (const QString &lCodigo : T_InterfaceArquivoFactory::Codigos()) {
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigo);
        const auto &lBanco = dynamic_cast<const TOtr_CobBanc_InterfaceArquivoZelnar &>(*lInterface);
        // For each file layout a bank of the own layer has, it must also have a return table. This
        // only checks that one exists; the set is filled from RetornosDoBanco() below.
        for (const TCobBanc_LayoutArquivo lTipo : {CobBancLA_CNAB240, CobBancLA_CNAB400})
            if (lBanco.TemLayout(lTipo))
                EXPECT_NE(lBanco.Retorno(lTipo), nullptr) << lCodigo.toStdString();
        for (const TRetornoProprio *r : lBanco.RetornosDoBanco()) {
            lDasFabricas.insert(r);
            lProprios << QString::fromUtf8(r->Nome);
        }
    }
    // Only the counts are compared, since RetornosCnab() gives descriptions and not the tables
    // whose addresses are in the set. The names below cover what a count can't show.
    EXPECT_EQ(RetornosCnab().size(), lDasFabricas.size());
    // The banks on FEBRABAN's segments read with tables of their own positions.
    for (const char *lNome : {"Caixa retorno CNAB 240", "HSBC retorno CNAB 240", "Sicoob retorno CNAB 240",
                              "Sicredi retorno CNAB 240", "Itaú retorno CNAB 400", "Safra retorno CNAB 400",
                              "Santander retorno CNAB 240", "Santander retorno CNAB 240, FEBRABAN"})
        EXPECT_TRUE(lProprios.contains(QString::fromUtf8(lNome))) << lNome;
}

// The walker itself catches each kind of fault.
TEST(LayoutsCnab, ConferenciaApontaCadaDefeito)
{
    // Positions are inclusive and start at 1, so a field's width is AAte - ADe + 1.
    const auto lCampo = [](int ADe, int AAte, TTipoCampoCnab ATipo, const char *ANome, bool ALeitor = true) {
        return TDefinicaoCampoCnab{ADe, AAte, ATipo, TAjusteCampoCnab::Padrao, ANome, ALeitor, false};
    };
    struct Caso {
        const char *Nome;
        QList<TDefinicaoCampoCnab> Campos;
        const char *Erro;
    };
    // Each row breaks one rule. In "buraco" position 101 is left uncovered, and in "sobreposto"
    // position 100 is taken twice; in both the second field should have started at 101, hence the
    // same message. "constante" puts two characters in a field of three, "data" an eight-character
    // pattern in six positions, and "valor" has 19 digits against a limit of 18.
    const Caso kCasos[] = {
        {"buraco", {lCampo(1, 100, Cnab::Num, "a"), lCampo(102, 240, Cnab::Alfa, "b")}, "esperado em 101"},
        {"sobreposto", {lCampo(1, 100, Cnab::Num, "a"), lCampo(100, 240, Cnab::Alfa, "b")}, "esperado em 101"},
        {"curto", {lCampo(1, 239, Cnab::Alfa, "a")}, "campos até 239"},
        {"constante", {lCampo(1, 3, Cnab::Fixo, "AB", false), lCampo(4, 240, Cnab::Brancos, nullptr, false)},
         "constante de tamanho diferente"},
        {"data", {lCampo(1, 6, Cnab::Data("ddmmyyyy"), "d"), lCampo(7, 240, Cnab::Brancos, nullptr, false)},
         "padrão de data"},
        {"valor", {lCampo(1, 19, Cnab::Valor(2), "v"), lCampo(20, 240, Cnab::Brancos, nullptr, false)}, "18 dígitos"},
        {"sem fonte", {lCampo(1, 240, Cnab::Alfa, nullptr, false)}, "campo sem fonte"},
    };
    // Only a CNAB 400 file header may be short (39 characters).
    const TDescricaoLayoutCnab lCurto{QStringLiteral("curto"), 400,
                                      {{TTipoRegistroCnab::Detalhe1, 39, {lCampo(1, 39, Cnab::Alfa, "d")}}}};
    EXPECT_TRUE(ConferirLayoutCnab(lCurto).join(u'\n').contains(QStringLiteral("registro de 39 caracteres")));
    // A 400 file takes a detail 1 of 710 characters, no other record of that length.
    for (const TTipoRegistroCnab lTipo : {TTipoRegistroCnab::Detalhe1, TTipoRegistroCnab::Detalhe2}) {
        const TDescricaoLayoutCnab lLongo{QStringLiteral("longo"), 400, {{lTipo, 710, {lCampo(1, 710, Cnab::Alfa, "d")}}}};
        // The expected value turns with the record: Detalhe1 must draw no complaint about its
        // length, Detalhe2 must.
        EXPECT_EQ(ConferirLayoutCnab(lLongo).join(u'\n').contains(QStringLiteral("registro de 710 caracteres")),
                  lTipo != TTipoRegistroCnab::Detalhe1);
    }
    const TDescricaoLayoutCnab lLongo240{QStringLiteral("longo"), 240,
                                         {{TTipoRegistroCnab::Detalhe1, 710, {lCampo(1, 710, Cnab::Alfa, "d")}}}};
    // The allowance for 710 characters belongs to 400 files, so the same detail 1 in a 240 file
    // must be reported; the wording is left open here.
    EXPECT_FALSE(ConferirLayoutCnab(lLongo240).isEmpty());
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        const TDescricaoLayoutCnab l{QStringLiteral("teste"), 240, {{TTipoRegistroCnab::HeaderArquivo, 240, c.Campos}}};
        // A search and not an equality, so a case may draw further faults besides the one it is
        // named for.
        EXPECT_TRUE(ConferirLayoutCnab(l).join(u'\n').contains(QString::fromUtf8(c.Erro)))
            << ConferirLayoutCnab(l).join(u'\n').toStdString();
    }
    // Positions 95 to 102 are eight wide, while a ddmmyy date takes six; 399 to 401 runs one past
    // the end of a 400-character line.
    const TDescricaoRetornoCnab r{QStringLiteral("retorno"), 400, 77,
                                  {{95, 102, TLeituraCnab::DataDDMMYY, QStringLiteral("data")},
                                   {399, 401, TLeituraCnab::ComoLido, QStringLiteral("fora")}}};
    const QString lErros = ConferirRetornoCnab(r).join(u'\n');
    EXPECT_TRUE(lErros.contains(QStringLiteral("data ddmmyy em 8"))) << lErros.toStdString();
    EXPECT_TRUE(lErros.contains(QStringLiteral("fora da linha"))) << lErros.toStdString();
}

// A family member replaces base rows by (record, start) and adds records of its own.
TEST(LayoutsCnab, SobreposicaoTrocaCamposPorRegistroEInicio)
{
    auto lBoleto = BoletoComBancoCnabTeste();
    const TLayoutCnabBoleto &lLayout = BancoCnabTesteDe(*lBoleto).LayoutCnab400();
    const auto &lHeader = lLayout.Registro(TTipoRegistroCnab::HeaderArquivo);
    const auto lCampo = std::find_if(lHeader.Campos.begin(), lHeader.Campos.end(), [](const auto &c) { return c.De == 101; });
    // Must stop the test here, as the next line would otherwise read through the end iterator.
    ASSERT_NE(lCampo, lHeader.Campos.end());
    EXPECT_STREQ(lCampo->Fonte.Nome, "TESTE01");
    // An equal count shows that the row at 101 took the place of a base row and was not added
    // beside it.
    EXPECT_EQ(lHeader.Campos.size(), LayoutPadrao400().Registro(TTipoRegistroCnab::HeaderArquivo).Campos.size());
    EXPECT_TRUE(lLayout.TemRegistro(TTipoRegistroCnab::Detalhe1));
    // The detail record belongs to the overlay alone; building it must leave the shared base
    // layout as it was.
    EXPECT_FALSE(LayoutPadrao400().TemRegistro(TTipoRegistroCnab::Detalhe1));
    // Asking for a record the layout lacks throws, so callers that are unsure ask TemRegistro()
    // first.
    EXPECT_THROW(LayoutPadrao400().Registro(TTipoRegistroCnab::SegmentoP), EDOZuBoleto);

    // Rows that do not start and end where base rows do are refused when the layout is built.
    static constexpr TCampoBoleto kTorto[] = {{100, 107, Cnab::Brancos}};
    // Position 107 does end a base row, as the accepted 95 to 107 case below shows, so it is the
    // start at 100, inside a base row, that is refused.
    static constexpr TTrocaBoleto kTrocaTorta[] = {{TTipoRegistroCnab::HeaderArquivo, 100, kTorto}};
    EXPECT_THROW(TLayoutCnabBoleto("torto", LayoutPadrao400(), kTrocaTorta), EDOZuBoleto);
    // Several base rows may become one.
    static constexpr TCampoBoleto kJunto[] = {{95, 107, Cnab::Brancos}};
    // One blank field of 13 positions, 95 to 107, stands in for the base rows there; as both its
    // ends meet theirs, the record stays contiguous, which the check below confirms.
    static constexpr TTrocaBoleto kTrocaJunta[] = {{TTipoRegistroCnab::HeaderArquivo, 95, kJunto}};
    const TLayoutCnabBoleto lJunto("junto", LayoutPadrao400(), kTrocaJunta);
    EXPECT_EQ(ConferirLayoutCnab(lJunto.Descricao()).join(u'\n').toStdString(), "");
}

}  // namespace
