/*
 * Loads the data for user badges and runs it through two report layouts, one badge or a sheet.
 * Both layouts read the same in-memory dataset, so preparing one replaces the rows of the other,
 * and each output method loads its rows before it touches a report. The user and the clear codes
 * must therefore be set before an output method is called. The result goes to the installed
 * viewer, to a laid-out document or to a PDF.
 */
#include "login/uTDMRel_UsuarioCartaoCodigo.h"

#include <QDateTime>
#include <QDir>

#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelGerador.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"

namespace {

// Every join is a left join: a user without employee, role or photo is still one badge.
const char *const kDe =
    "from SYS_USUARIO USU\r"
    "left join CADASTRO CAD on (CAD.ID = USU.FK_FUNCIONARIO)\r"
    "left join CADASTRO_FUNCIONARIO CF on (CF.FK_CADASTRO = CAD.ID)\r"
    "left join CADASTRO_FUNCAO FUN on (FUN.ID = CF.FK_FUNCAO)\r";

}  // namespace

// Static libraries register their resources by hand, outside any namespace.
static void InicializarCrachas()
{
    // A linker may drop a static library's resource object that nothing refers to; this call is
    // the reference, and repeating it for each instance does no harm.
    Q_INIT_RESOURCE(crachas);
}

TDMRel_UsuarioCartaoCodigo::TVisualizar &TDMRel_UsuarioCartaoCodigo::Visualizador()
{
    // One viewer for the whole process, created on first use, so it can be installed during
    // start-up in whatever order. It is empty until then.
    static TVisualizar v;
    return v;
}

TDMRel_UsuarioCartaoCodigo::TDMRel_UsuarioCartaoCodigo(TAbsDataBase *pBase)
    : FBase(pBase ? pBase : TBaseDadosPadrao::BD()),
      FDados(std::make_unique<TAbsMemDataSet>()),
      FUnico(std::make_unique<TRelatorio>()),
      FTodos(std::make_unique<TRelatorio>())
{
    // Must come before the loads below, whose paths point into these resources.
    InicializarCrachas();
    FUnico->LoadFromFile(QStringLiteral(":/login/relatorios/cracha.zrl"));
    FTodos->LoadFromFile(QStringLiteral(":/login/relatorios/cracha-folha.zrl"));
    FUnico->PipelinePorNome(QStringLiteral("Usuario"))->SetDataSet(FDados.get());
    TRelPipeline *lTodos = FTodos->PipelinePorNome(QStringLiteral("Usuarios"));
    lTodos->SetDataSet(FDados.get());
    // The cast is not checked at run time: the layout's CodigoBarras item has to be a
    // TRelCodigoBarras.
    auto *lBarras = static_cast<TRelCodigoBarras *>(FTodos->ItemPorNome(QStringLiteral("CodigoBarras")));
    // The sheet's barcode takes the clear code handed in for the row's user, or none.
    lBarras->BeforePrint = [this, lTodos, lBarras](TRelItem *) {
        // Uses find and not the index operator, which would add an empty entry for each user
        // without a code.
        const auto it = FCodigosValidacao.find(lTodos->Valor(QStringLiteral("ID")).AsInteger());
        // The text is set even when there is no code, or the badge would keep the barcode of the
        // row before.
        lBarras->SetTexto(it == FCodigosValidacao.end() ? QString() : it->second);
    };
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those.
TDMRel_UsuarioCartaoCodigo::~TDMRel_UsuarioCartaoCodigo() = default;

void TDMRel_UsuarioCartaoCodigo::PreparaSQL()
{
    FDados->Close();
    // The two queries return different columns into this one dataset, so the old field definitions
    // have to go first.
    FDados->FieldDefs().Clear();
    // The clear code first, under the name the barcode reads; the stored hash follows
    // under a name of its own and is never printed.
    const QString lSQL = QStringLiteral("select coalesce(CAD.RAZAO_SOCIAL, USU.NOME) as LKP_CADASTRO,\r"
                                        "cast(:CODIGO as varchar(300)) as NEW_CODIGO_VALIDACAO,\r"
                                        "USU.NEW_CODIGO_VALIDACAO as CODIGO_GUARDADO, FUN.DESCRICAO as LKP_DEPARTAMENTO,\r"
                                        "CAD.FOTO as FOTO_FUNCIONARIO\r")
                         + QLatin1String(kDe) + (FUsuario != 0 ? QStringLiteral("where USU.ID = :ID") : QString());
    // The values go as a plain list, so they follow the order of the placeholders: the code from
    // the select, then the ID, added only when the where clause is there.
    std::vector<Variant> lValores{Variant(FCodigoValidacao.trimmed())};
    if (FUsuario != 0)
        lValores.push_back(Variant(FUsuario));
    TAbsTransactionReadOnly t(FBase);
    TAbsLoader::LoadToDtSet(lSQL, FDados.get(), lValores, &t);
    FDados->First();
}

void TDMRel_UsuarioCartaoCodigo::PreparaSQLTodos()
{
    FDados->Close();
    FDados->FieldDefs().Clear();
    // ID is selected for the barcode callback, which looks up the clear code by it.
    // NEW_CODIGO_VALIDACAO is the stored hash here, and the callback replaces it before printing.
    const QString lSQL = QStringLiteral("select USU.ID, coalesce(CAD.RAZAO_SOCIAL, USU.NOME) as LKP_CADASTRO,\r"
                                        "USU.NEW_CODIGO_VALIDACAO, FUN.DESCRICAO as LKP_DEPARTAMENTO, CAD.FOTO as FOTO_FUNCIONARIO\r")
                         + QLatin1String(kDe) + QStringLiteral("where USU.STATUS = :STATUS order by USU.ID");
    TAbsTransactionReadOnly t(FBase);
    TAbsLoader::LoadToDtSet(lSQL, FDados.get(), {Variant(0)}, &t);
    FDados->First();
}

std::shared_ptr<TRelDocumento> TDMRel_UsuarioCartaoCodigo::Documento()
{
    PreparaSQL();
    return TRelGerador(*FUnico).Gerar();
}

std::shared_ptr<TRelDocumento> TDMRel_UsuarioCartaoCodigo::DocumentoTodos()
{
    PreparaSQLTodos();
    return TRelGerador(*FTodos).Gerar();
}

QString TDMRel_UsuarioCartaoCodigo::GerarArquivoTodos(const QString &pPasta)
{
    // The time is part of the name, down to the second: at 14:07:09 it ends in 140709.pdf. Two
    // calls within the same second get the same path.
    const QString lArquivo = QDir(pPasta).filePath(QStringLiteral("Crachas%1.pdf")
                                                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"))));
    TRelSaidaPDF::Gravar(*DocumentoTodos(), lArquivo);
    return lArquivo;
}

void TDMRel_UsuarioCartaoCodigo::Gerar()
{
    PreparaSQL();
    // Without a viewer the rows are loaded and nothing is shown. The report is passed by reference
    // and belongs to this module, which has to outlive the preview.
    if (Visualizador())
        Visualizador()(*FUnico, this, QStringLiteral("Impressão de Crachá"));
}

void TDMRel_UsuarioCartaoCodigo::GerarTodos()
{
    PreparaSQLTodos();
    if (Visualizador())
        Visualizador()(*FTodos, this, QStringLiteral("Impressão de Crachá"));
}
