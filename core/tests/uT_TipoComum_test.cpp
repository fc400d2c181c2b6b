/*
 * Checks the start-up defaults and the shared record and interface declarations of the core.
 * Shortcut keys and date format are process-wide state filled by
 * TTipoComumInitialization::INICIALIZAR, so the test that disturbs them has to leave them usable
 * for the others. The record tests cover copying and empty defaults, and the interface test
 * compares identifier texts.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <type_traits>

#include "FormatSettings.h"
#include "uT_TipoComum.h"

#include <string>
#include "enums/TPedidoDesconto.h"

namespace {

// The test main runs the core start-up, as the program does.
TEST(TeclasAtalho, PadroesDepoisDaInicializacao)
{
    EXPECT_EQ(TeclasAtalho.Novo, 113);           // F2
    EXPECT_EQ(TeclasAtalho.Editar, 114);         // F3
    EXPECT_EQ(TeclasAtalho.Gravar, 121);         // F10
    EXPECT_EQ(TeclasAtalho.Cancelar, 120);       // F9
    EXPECT_EQ(TeclasAtalho.Sair, 27);            // Esc
    EXPECT_EQ(TeclasAtalho.LimparPesquisa, 115); // F4
    // Six keys and no more: deleting a record has no shortcut.
    static_assert(sizeof(TTeclasAtalho) == 6 * sizeof(quint16));
}

TEST(TipoComumInicializacao, DataCurtaDiaMesAno)
{
    // A copy, not a reference, so the line at the end can put back the settings that were in force
    // before.
    TFormatSettings lAntes = FormatSettings();
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    // Date format and shortcuts are spoiled first, so the values checked below can come only from
    // this call and not from the earlier start-up. The shortcuts need no restoring, as the call
    // fills them again.
    TeclasAtalho = TTeclasAtalho{};
    TTipoComumInitialization::INICIALIZAR();
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(TeclasAtalho.Novo, 113);
    FormatSettings() = lAntes;
}

// Promotion rules are copied by value into price calculations: no field may
// hold a reference that a copy would share.
static_assert(std::is_trivially_copyable_v<TRecordPedidoDesconto>);

TEST(TipoComumRecord, CopiaDePromocaoMultiProdutoNaoCompartilhaListas)
{
    TPedidoDesconto_MultiProd_Main lPromocao;
    lPromocao.TIPO = TPdDs_MultiProduto_PrecoFixo;
    lPromocao.PRODUTOS.append({10, QStringLiteral("Caneta")});
    // Qt containers share their data until one side is changed. Appending to the copy must detach
    // it, leaving the original with one product and no gifts while the copy has two products.
    TPedidoDesconto_MultiProd_Main lCopia = lPromocao;
    lCopia.PRODUTOS.append({11, QStringLiteral("Lápis")});
    lCopia.BRINDES.append({12, QStringLiteral("Borracha")});
    EXPECT_EQ(lPromocao.PRODUTOS.size(), 1);
    EXPECT_TRUE(lPromocao.BRINDES.isEmpty());
    EXPECT_EQ(lCopia.PRODUTOS.size(), 2);
    EXPECT_EQ(lCopia.TIPO, TPdDs_MultiProduto_PrecoFixo);
}

TEST(TipoComumRecord, PassoSemSituacaoTemStatusVazio)
{
    // Nothing is assigned after construction, so the checks see the defaults of the record itself.
    const TProcessosVendaOrdem lPasso;
    EXPECT_TRUE(lPasso.StatusPadraoInicio.IsEmpty());
    EXPECT_TRUE(lPasso.StatusPadraoSucesso.IsEmpty());
    EXPECT_TRUE(lPasso.StatusPadraoErro.IsEmpty());
    const TPedidoLog lLog;
    EXPECT_TRUE(lLog.Observacao.IsEmpty());
}

// Callers find an interface by its identifier (qobject_cast), so each must be
// the fixed one, and no two may share one.
TEST(TipoComumInterface, IdentificadoresFixosEDistintos)
{
    // Compares the characters, not the pointers. A changed identifier would still compile, but
    // plugins or objects built with the old one would no longer match.
    EXPECT_STREQ(qobject_interface_iid<IMainForm *>(), "{E18417D7-3876-4AC9-8436-1293958F9CC9}");
    EXPECT_STREQ(qobject_interface_iid<IMainFormMenus *>(), "{2F800C62-5569-44A7-A9B3-28C13886A59B}");
    EXPECT_STREQ(qobject_interface_iid<IMainFormEscurecer *>(), "{CB8778F5-B2B6-4D82-8283-76E1A2EA2A31}");
    EXPECT_STREQ(qobject_interface_iid<IGlobalSearch *>(), "{DF9C742B-408E-4DC4-8FDC-7E1A48545727}");
    EXPECT_STREQ(qobject_interface_iid<IVendaPedidoModulo *>(), "{D4B5BB49-0C0B-492B-BC8F-B35E6258C6A1}");
    EXPECT_STREQ(qobject_interface_iid<IOrcamentoPedidoModulo *>(), "{4277B961-31A2-4137-85B7-B86A9A41F86B}");
    // Holds more interfaces than are pinned above; these are checked only for being distinct. A
    // new interface is covered once it is added here by hand.
    const QStringList lIids = {
        QString::fromLatin1(qobject_interface_iid<IMainForm *>()),
        QString::fromLatin1(qobject_interface_iid<IMainFormMenus *>()),
        QString::fromLatin1(qobject_interface_iid<IMainFormEscurecer *>()),
        QString::fromLatin1(qobject_interface_iid<IDashboard *>()),
        QString::fromLatin1(qobject_interface_iid<IRegisterForm *>()),
        QString::fromLatin1(qobject_interface_iid<ICadForm *>()),
        QString::fromLatin1(qobject_interface_iid<IGlobalSearch *>()),
        QString::fromLatin1(qobject_interface_iid<IDataModuloRelatorio *>()),
        QString::fromLatin1(qobject_interface_iid<IVendaPedidoModulo *>()),
        QString::fromLatin1(qobject_interface_iid<IOrcamentoPedidoModulo *>()),
        QString::fromLatin1(qobject_interface_iid<IPDVControl *>()),
        QString::fromLatin1(qobject_interface_iid<IPDVImageControl *>()),
    };
    // A set drops duplicates, so two equal identifiers among the twelve would leave eleven.
    EXPECT_EQ(QSet<QString>(lIids.begin(), lIids.end()).size(), lIids.size());
}

}  // namespace

