/*
 * Checks how the search runner builds, keeps, reuses and drops its forms, with a counting form in
 * the place of a real one. The fixture registers a factory for the desktop mode; a test describes
 * a search, calls Execute and then compares the counters in R with the keys left in the cache. The
 * other tests need no form: they compare the keys ObjectToMD5 makes, the caption suffix and the
 * choices PopulaCmbBox splits.
 */
#include <gtest/gtest.h>

#include "consulta/uT_ConsultaGenerica.h"

// The form cache of the search descriptions, with stand-in forms that record
// what the runner asks of them.

namespace {

// Kept in the fixture, outside the forms, so a form's destruction can still be counted after it is
// gone.
struct TRegistro {
    int Construidos = 0;
    int Destruidos = 0;
    int Reaproveitados = 0;
    QString UltimoFiltroPadrao;
};

class TFormFalso : public IFormConsultaGenerica {
public:
    explicit TFormFalso(TRegistro &r) : R(r) { ++R.Construidos; }
    ~TFormFalso() override { ++R.Destruidos; }
    void Montar(const TConsultaGenerica &d) override { Campo = d.vDefinicao.FieldResult; }
    // Reads the default filter of the description now being run; an empty text means that it had
    // none.
    void Reaproveitar(const TConsultaGenerica &d) override
    {
        ++R.Reaproveitados;
        R.UltimoFiltroPadrao = d.FiltroPadrao() ? d.FiltroPadrao()->Field() : QString();
    }
    // False stands for a search left without a choice, so Execute comes back with an empty value.
    bool ExibirModal() override { return false; }
    TAbsTransaction *ConsultaTransaction() override { return nullptr; }
    TDataSet *ConsultaDataSet() override { return nullptr; }
    QString FieldResult() const override { return Campo; }
    // A reference into the fixture: forms must not outlive it, hence FINALIZAR in TearDown while R
    // still exists.
    TRegistro &R;
    QString Campo;
};

class CacheConsultas : public testing::Test {
protected:
    void SetUp() override
    {
        TConsultaGenerica::INICIALIZAR();
        TConsultaGenerica::RegistrarFormulario(TModoConsulta::Desktop, [this](const TConsultaGenerica &) {
            return std::unique_ptr<IFormConsultaGenerica>(new TFormFalso(R));
        });
    }
    void TearDown() override { TConsultaGenerica::FINALIZAR(); }
    // The number changes only the table name in the SQL, so equal numbers give equal keys and
    // different numbers different ones.
    static void Descrever(TConsultaGenerica &c, int n)
    {
        c.vDefinicao.SQLSelect = QStringLiteral("select * from T%1").arg(n);
        c.vDefinicao.FieldResult = QStringLiteral("ID");
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    }
    TRegistro R;
};

}  // namespace

TEST_F(CacheConsultas, ADecimaSetimaDescricaoDespejaAPrimeira)
{
    QString lPrimeira;
    for (int i = 1; i <= 16; ++i) {
        TConsultaGenerica c;
        Descrever(c, i);
        if (i == 1)
            lPrimeira = TConsultaGenerica::ObjectToMD5(&c);
        EXPECT_TRUE(c.Execute().IsEmpty());
    }
    EXPECT_EQ(TConsultaGenerica::ChavesEmCache(TModoConsulta::Desktop).size(), 16);
    EXPECT_EQ(R.Destruidos, 0);
    TConsultaGenerica c17;
    Descrever(c17, 17);
    c17.Execute();
    const QStringList lChaves = TConsultaGenerica::ChavesEmCache(TModoConsulta::Desktop);
    EXPECT_EQ(lChaves.size(), 16);
    // No key was used twice, so the first is both the oldest and the least recently used; this
    // test does not tell the two rules apart.
    EXPECT_FALSE(lChaves.contains(lPrimeira));
    EXPECT_EQ(R.Destruidos, 1);
    // The first again: built anew.
    TConsultaGenerica c1;
    Descrever(c1, 1);
    c1.Execute();
    // 16 in the loop, the seventeenth and the first again make 18.
    EXPECT_EQ(R.Construidos, 18);
    EXPECT_EQ(R.Reaproveitados, 0);
}

TEST_F(CacheConsultas, MesmaChaveReaproveitaEPegaOFiltroPadraoDaVez)
{
    TConsultaGenerica a;
    Descrever(a, 1);
    a.Execute();
    TConsultaGenerica b;
    Descrever(b, 1);
    // What the key leaves out does not make a new form.
    b.vDefinicao.Tabela = QStringLiteral("OUTRA");
    b.vDefinicao.SQLAgrupamento = QStringLiteral("1");
    b.SetPaginada(true);
    // The description gets the address of this local, which must live until Execute has passed it
    // to Reaproveitar.
    TFiltroPadrao lFiltro(nullptr, QStringLiteral("ID"), TpFltr_Inteiro);
    b.SetFiltroPadrao(&lFiltro);
    b.Execute();
    EXPECT_EQ(R.Construidos, 1);
    EXPECT_EQ(R.Reaproveitados, 1);
    EXPECT_EQ(R.UltimoFiltroPadrao, QStringLiteral("ID"));
}

TEST_F(CacheConsultas, DescricaoComTextoDeExibicaoNuncaEntraNoCache)
{
    for (int i = 0; i < 2; ++i) {
        TConsultaGenerica c;
        Descrever(c, 1);
        c.AddGetText(QStringLiteral("STATUS"), [](TField *, QString &, bool) {});
        c.Execute();
    }
    EXPECT_TRUE(TConsultaGenerica::ChavesEmCache(TModoConsulta::Desktop).isEmpty());
    // A cached form would give one construction and one reuse here; instead each turn builds its
    // own and has destroyed it by the end.
    EXPECT_EQ(R.Construidos, 2);
    EXPECT_EQ(R.Destruidos, 2);
}

TEST_F(CacheConsultas, SemLazyLoadingODesktopNaoGuarda)
{
    TConsultaGenerica c;
    Descrever(c, 1);
    c.SetLazyLoading(false);
    c.Execute();
    EXPECT_TRUE(TConsultaGenerica::ChavesEmCache(TModoConsulta::Desktop).isEmpty());
}

TEST(ConsultaGenericaChave, CobreOQueDistingueUmaBusca)
{
    TConsultaGenerica a;
    a.vDefinicao.SQLSelect = QStringLiteral("select 1 from RDB$DATABASE");
    a.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro);
    const QString k = TConsultaGenerica::ObjectToMD5(&a);
    EXPECT_EQ(k.size(), 32);
    EXPECT_EQ(k, k.toUpper());
    TConsultaGenerica b;
    b.vDefinicao.SQLSelect = a.vDefinicao.SQLSelect;
    b.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Numero);
    EXPECT_NE(TConsultaGenerica::ObjectToMD5(&b), k);
    TConsultaGenerica c;
    c.vDefinicao.SQLSelect = a.vDefinicao.SQLSelect;
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro,
                QStringLiteral("999"));
    // The extra filter argument and the automatic-search flag are the only differences from a, and
    // the key ignores both.
    c.SetConsultaAutomatico(false);
    EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&c), k);
    c.SetDestacarEmailGoogle(true);
    EXPECT_NE(TConsultaGenerica::ObjectToMD5(&c), k);
    // An object of another class has no key: the result is an empty text, not an error.
    TFiltroPadrao x(nullptr, QString(), TpFltr_Texto);
    EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&x), QString());
}

TEST(ConsultaGenericaChave, PadronizaCaption)
{
    EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta de Moeda")),
              QStringLiteral("Consulta de Moeda - [ESC] para sair"));
    EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("X [ESC] para sair")),
              QStringLiteral("X [ESC] para sair"));
}

TEST(ConsultaGenericaEscolhas, PopulaCmbBoxSeparaGrupoEEscolha)
{
    TConsultaGenerica c;
    c.PopulaCmbBox(QStringLiteral("Status|Faturado"), QStringLiteral("Ped.STATUS = 4"), false, true);
    c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
    // Both captions share the group before the bar, so two calls leave one filter with two
    // choices.
    ASSERT_EQ(c.GetFiltros().size(), 1);
    EXPECT_EQ(c.GetFiltros().at(0).Descricao, QStringLiteral("Status"));
    EXPECT_EQ(c.GetFiltros().at(0).TipoFiltro, TpFltr_Dictionary);
    ASSERT_EQ(c.Escolhas().size(), 2);
    EXPECT_EQ(c.Escolhas().at(1).DescricaoCmbBox, QStringLiteral("Todos"));
    EXPECT_TRUE(c.Escolhas().at(1).CampoDefaultCmbBox);
    EXPECT_EQ(c.FiltroCmbBox().value(QStringLiteral("Status|Faturado")), QStringLiteral("Ped.STATUS = 4"));
}
