/*
 * Prepares the interface at start-up: fills the hooks used by form and grid set-up, then picks a
 * theme and copies its colours into the shared CoresSistemaAtual(). INICIALIZAR works in that
 * order, with the base folder, the icon font and the style choice between the two. The folder and
 * theme number live in function-local statics exposed by PastaFontes and NumeroTema, so neither is
 * final until INICIALIZAR has run. A failure in the folder, font or style steps is swallowed and
 * ends in the dashboard style, while one in the hook steps before them reaches the caller.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "DBGrids.h"
#include "uTOtr_ExportarDados.h"
#include "uT_ButtonGridLink.h"
#include "uT_DBGridConfig.h"
#include "TDadosGerais.h"
#include "TIniFile.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "uT_Constante.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TSysTheme.h"

namespace {

// Empty until INICIALIZAR stores the base folder, without its trailing slash.
QString &Pasta()
{
    static QString lPasta;
    return lPasta;
}

// Index into TabelaTemas(). It starts at the dashboard default, so NumeroTema has an answer even
// before INICIALIZAR.
int &Numero()
{
    static int lNumero = TemaPadraoDashboard2;
    return lNumero;
}

// The icon font goes into the base folder once (copied from beside the
// executable or from the installed package) and is registered from there.
void PrepararFonteIcones(const QString &pPasta)
{
    const QString lDestino = pPasta + QLatin1Char('/') + TPZ_Fontes::NomeArquivoFonteIcones();
    // A font already in the folder is kept as it is; a different one beside the executable does
    // not replace it.
    if (!QFile::exists(lDestino)) {
        const QString lOrigem = TPZ_Fontes::ArquivoFonteIcones({QCoreApplication::applicationDirPath()});
        if (!lOrigem.isEmpty())
            QFile::copy(lOrigem, lDestino);  // a failed copy is not an error: the original is used
    }
    // When the copy in the base folder cannot be registered, absent or unreadable, the search is
    // repeated without the executable's folder and its result is registered instead.
    if (!TPZ_Fontes::RegistrarFonteIcones(lDestino))
        TPZ_Fontes::RegistrarFonteIcones(TPZ_Fontes::ArquivoFonteIcones({}));
}

// Copies field by field instead of assigning the whole structure, so Tipo and the general settings
// made by INICIALIZAR (Flat, ThemaAvancado, ImagemInicial, KeyboardSize) are not taken from the
// table. A colour added to TCoresSistema must be added here too, or it keeps its earlier value in
// the dashboard style.
void CopiarCoresDashboard2(TCoresSistema &c, const TCoresSistema &t)
{
    c.CorTitulo = t.CorTitulo;
    c.CorFundo = t.CorFundo;
    c.CorBotaoPrincipal = t.CorBotaoPrincipal;
    c.CorBotaoSecundario = t.CorBotaoSecundario;
    c.CorBotaoOutros = t.CorBotaoOutros;
    c.CorBotaoPadrao = t.CorBotaoPadrao;
    c.CorFont = t.CorFont;
    c.CorFontTitulo = t.CorFontTitulo;
    c.FontName = t.FontName;
    c.ModeloNavegacao = t.ModeloNavegacao;
    c.CorNotificacao = t.CorNotificacao;
    c.CorFonteBotaoPrincipal = t.CorFonteBotaoPrincipal;
    c.CorFonteBotaoSecundario = t.CorFonteBotaoSecundario;
    c.CorFonteBotaoOutros = t.CorFonteBotaoOutros;
    c.CorFonteBotaoPadrao = t.CorFonteBotaoPadrao;
    c.CorCard = t.CorCard;
    c.CorFonteBotaoPrincipalDesabilitado = t.CorFonteBotaoPrincipalDesabilitado;
    c.CorFonteBotaoSecundarioDesabilitado = t.CorFonteBotaoSecundarioDesabilitado;
    c.CorFonteBotaoOutrosDesabilitado = t.CorFonteBotaoOutrosDesabilitado;
    c.CorFonteBotaoPadraoDesabilitado = t.CorFonteBotaoPadraoDesabilitado;
    c.CorReadOnly = t.CorReadOnly;
    c.CorFontInvertida = t.CorFontInvertida;
    c.CorDestaque = t.CorDestaque;
    c.CorFundoEdit = t.CorFundoEdit;
    c.CorFonteTituloDesabilitado = t.CorFonteTituloDesabilitado;
    c.CorFontMenuPrincipal = t.CorFontMenuPrincipal;
    c.CorFontLabelDestaque = t.CorFontLabelDestaque;
    c.CorFocoEdit = t.CorFocoEdit;
}

}  // namespace

QString TPZ_Interface::PastaFontes()
{
    return Pasta();
}

int TPZ_Interface::NumeroTema()
{
    return Numero();
}

// Hooks are set first and outside the try, so a failed theme still leaves forms and grids with
// their routines.
void TPZ_Interface::INICIALIZAR()
{
    INICIALIZAR_EstadoSetup();
    InicializarListenersMensagem();
    // The hook's second argument is dropped, as SetupInterface takes the form alone here.
    EtapasCreateForm().SetupInterface = [](TForm *pForm, bool) { SetupInterface(pForm); };
    LimparCachesCampos();
    EtapasSetup().GridConfigCarregada = [](TDBGrid *pGrid) { GridConfigCarregada(pGrid); };
    EtapasSetup().OnDBGridKeyDown = &TPZ_Interface::OnDBGridKeyDown;
    EtapasSetup().GridTitleClick = &TPZ_Interface::GridTitleClick;
    EtapasSetup().CarregaConfigGrid = &T_DBGridConfig::CarregaConfigGrid;
    EtapasSetup().MenuItemConfiguraDBGridClick = &T_DBGridConfig::MenuItemConfiguraDBGridClick;
    EtapasSetup().GridCopy = &T_DBGridConfig::GridCopy;
    EtapasSetup().MovimentarFormMouseDown = &TPZ_Interface::MovimentarFormMouseDown;
    EtapasSetup().LocalizarDBGridClick = &T_DBGridConfig::LocalizarDBGridClick;
    EtapasSetup().MenuItemExportaDBGridClick = &TOtr_ExportarDadosClass::MenuItemExportaDBGridClick;
    EtapasSetup().MenuItemExportaCxGridClick = &TOtr_ExportarDadosClass::MenuItemExportaCxGridClick;
    EtapasSetup().CriarLinksGrid = &T_ButtonGridLink::CreateComponentsTask;
    EtapasSetup().DrawColumnCellDefault = &TPZ_Interface::DrawColumnCellDefault;
    // The calling thread's configuration tree answers both reads, so a grid's popup
    // and its links follow one setting; a tree that cannot be read raises here.
    EtapasSetup().LayoutPDVTouch = [](qint32 pEmpresaID) {
        // Read at each call, not stored at start-up, so the answer follows the company passed in
        // and the configuration of that moment.
        return GSysCfg()->Empresa(pEmpresaID)->LayoutPDV == TML_PDV_Touch;
    };
    EtapasSetup().PermiteConfigurarGrid = [] {
        return GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid != TNaoConfiguraGrid;
    };
    EtapasCreateForm().FinalizarLinksPendentes = &T_ButtonGridLink::FinalizarComponentes;

    TCoresSistema &lCores = CoresSistemaAtual();
    try {
        // Windows keeps these in <drive>:\ZELNAR; here the installation's base folder.
        QString lPasta = TConstanteInitialization::PastaBase();
        // Later paths add their own slash: "/dados/" becomes "/dados", and the settings file
        // "/dados/Tema.ini".
        if (lPasta.endsWith(QLatin1Char('/')))
            lPasta.chop(1);
        // Stored before the folder and font work, so PastaFontes stays usable if a later step
        // raises.
        Pasta() = lPasta;
        QDir().mkpath(lPasta);
        PrepararFonteIcones(lPasta);

        // Set again so that a second run does not start from the number the first one left.
        Numero() = TemaPadraoDashboard2;
        // Has to come before the compatibility test, which reads InternalName from the version
        // data.
        CarregarVersaoAtual();
        if (!TPZ_Geral::SistemaCompativelDashboard2(FonteVersao()().InternalName)) {
            lCores.Tipo = TSysTheme_Padrao;
        } else if (ObterTextoLegalAtual() != QLatin1String("ZelnarGenerico")) {
            lCores.Tipo = TSysTheme_Padrao;
        } else {
            // Reached only when the product and its legal text both allow the dashboard. With no
            // Tema.ini the defaults apply: dashboard on, its default theme, touch off.
            const TIniFile lIni(lPasta + QStringLiteral("/Tema.ini"));
            const QString lSecao = QStringLiteral("TEMA");
            // Only an exact "S" counts; "s" or "1" selects the classic style.
            if (lIni.ReadString(lSecao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S")) == QLatin1String("S")) {
                lCores.Tipo = TSysTheme_Dashboard2;
                Numero() = lIni.ReadInteger(lSecao, QStringLiteral("TIPO"), TemaPadraoDashboard2);
            } else {
                lCores.Tipo = TSysTheme_Padrao;
                // The default of TIPO differs by style: row 0 here, TemaPadraoDashboard2 above.
                Numero() = lIni.ReadInteger(lSecao, QStringLiteral("TIPO"), 0);
            }
            // The flag is only ever turned on here; any other value leaves it as DadosGerais
            // already had it.
            if (lIni.ReadString(lSecao, QStringLiteral("UTILIZA_TOUCH_NEW"), QStringLiteral("N")) == QLatin1String("S")
                && DadosGerais)
                DadosGerais->SetSistemaTouchNew(true);
        }
    } catch (...) {
        // No message at start-up: the dashboard style with its default theme.
        lCores.Tipo = TSysTheme_Dashboard2;
    }

    // Common to both styles and placed after the try, so these values are set even when the theme
    // could not be read.
    lCores.Flat = true;
    lCores.ThemaAvancado.clear();
    lCores.ImagemInicial = nullptr;
    lCores.KeyboardSize = 100;

    const auto &lTabela = TabelaTemas();
    if (lCores.Tipo == TSysTheme_Dashboard2) {
        // The range is tested before the row is read, which keeps a TIPO of -1 or of
        // QuantidadeTemas from indexing outside the table. A row of the classic style is refused
        // as well, and the corrected number is written back for NumeroTema.
        if (Numero() < 0 || Numero() >= QuantidadeTemas || lTabela[Numero()].Tipo != TSysTheme_Dashboard2)
            Numero() = TemaPadraoDashboard2;
        CopiarCoresDashboard2(lCores, lTabela[Numero()]);
    } else {
        // A number past the table falls back to the first classic theme.
        const TCoresSistema &t = lTabela[Numero() >= 0 && Numero() < QuantidadeTemas ? Numero() : 0];
        // Fewer fields are copied than for the dashboard; those not listed keep what
        // CoresSistemaAtual() already held.
        lCores.CorTitulo = t.CorTitulo;
        lCores.CorFundo = t.CorFundo;
        lCores.CorBotaoPrincipal = t.CorBotaoPrincipal;
        lCores.CorBotaoSecundario = t.CorBotaoSecundario;
        lCores.CorBotaoOutros = t.CorBotaoOutros;
        lCores.CorBotaoPadrao = t.CorBotaoPadrao;
        lCores.CorFont = t.CorFont;
        lCores.FontName = t.FontName;
        lCores.ModeloNavegacao = t.ModeloNavegacao;
        lCores.CorNotificacao = t.CorNotificacao;
        lCores.CorDestaque = t.CorDestaque;
        // Fixed black text and a white card, whatever the table row holds.
        lCores.CorFontLabelDestaque = 0;
        lCores.CorCard = 0xFFFFFF;
    }
}
