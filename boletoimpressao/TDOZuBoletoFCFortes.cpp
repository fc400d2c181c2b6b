/*
 * Turns the titles of a boleto component into printed pages, a preview, or PDF, HTML and JPEG
 * files. The print component builds a report form, whose constructor loads the layout, attaches
 * the print-time handlers and writes one record per chosen title into a memory dataset. Generating
 * the report then walks those records, and the handlers read the current one to choose pictures,
 * visibility and spacing. The form refers to its print component and, through it, to the boleto,
 * so both must outlive the form; a viewer that stays open after the call is therefore given
 * ownership of what it needs.
 */
#include "boletoimpressao/TDOZuBoletoFCFortes.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TDOZuValidador.h"
#include "TField.h"
#include "TPZ_Sistema.h"
#include "TPortaMensagem.h"
#include "DOZuMail.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoArquivo.h"
#include "reports/TRelBanda.h"
#include "reports/TRelCorpo.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPintor.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSaidaHTML.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "enums/TProgressOperacao.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutsComponente()
{
    Q_INIT_RESOURCE(boletoimpressao_componente);
}

namespace {

// Position is the key here: CriarCampos defines the fields in this order and GravarRegistro fills
// them by index from a list in the same order. The layouts find their data by these names.
const char *const kCampos[] = {
    "BancoCodigo", "BancoNome", "LocalPagamento", "Vencimento", "Cedente", "CedenteEndereco", "AgenciaCodigo",
    "DataDocumento", "NumeroDocumento", "EspecieDoc", "Aceite", "DataProcessamento", "NossoNumero", "Carteira",
    "Especie", "Valor", "UsoBanco", "Instrucoes", "OrientacoesBanco", "SacadoNome",
    "SacadoDocumento", "SacadoEndereco", "Avalista", "AvalistaEndereco", "CodigoBarras", "LinhaDigitavel", "Pix",
    "Detalhamento", "Informativo", "Parcela", "CIP", "SoftwareHouse", "CedentePix", "CedenteDocumento",
    "CedenteEnderecoPix", "CarteiraReciboTopo", "ValorOuBranco", "InstrucoesServicos", "ArquivoLogoEmp",
    "PagadorReciboTopo", "AceiteSN", "CedenteTermica", "CedenteEnderecoFatura", "CedenteCidadeFatura", "Competencia",
    "ValorRS", "CedenteServicos", "PagadorServicos", "ValorServicosOuBranco", "DescontoServicos",
    "CedenteEntrega2", "FantasiaCedente", "VersoDestinatario", "VersoRemetente", "CedenteEnderecoTermica",
};

QString Prefixo(TDOZuPessoa APessoa)
{
    switch (APessoa) {
    case pFisica: return QStringLiteral("CPF: ");
    case pJuridica: return QStringLiteral("CNPJ: ");
    default: return QStringLiteral("DOC.: ");
    }
}

// Separators are written even around empty parts. With no complement, "Rua A", "10", "Centro",
// "Recife", "PE" and "50000" give "Rua A 10  - Centro, Recife / PE - 50000", with two blanks after
// the number.
QString Endereco(const QString &ALogradouro, const QString &ANumero, const QString &AComplemento,
                 const QString &ABairro, const QString &ACidade, const QString &AUF, const QString &ACEP)
{
    return ALogradouro + u' ' + ANumero + u' ' + AComplemento + QStringLiteral(" - ") + ABairro + QStringLiteral(", ") +
           ACidade + QStringLiteral(" / ") + AUF + QStringLiteral(" - ") + ACEP;
}

// 44 digits whose fifth is the FEBRABAN check digit of the other 43.
bool CodigoBarrasValido(const QString &ACodigo)
{
    if (ACodigo.size() != 44)
        return false;
    // Modulo 11 from the right, with weights 2 to 9 repeating. A sum of 24 leaves 2 and gives
    // digit 9; a sum of 22 leaves 0 and gives 11, which is written as 1, as is 10.
    int lSoma = 0, lPeso = 2;
    for (int i = 43; i >= 0; --i) {
        const QChar c = ACodigo.at(i);
        // isDigit() also accepts digits of other scripts; the upper limit keeps the subtraction
        // below within 0 to 9.
        if (!c.isDigit() || c.unicode() > u'9')
            return false;
        // The check digit is tested as a digit but left out of the sum, and the weight does not
        // advance over it: index 5 is weighted 8 and index 3 is weighted 9.
        if (i == 4)
            continue;
        lSoma += (c.unicode() - u'0') * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    const int lDigito = 11 - lSoma % 11;
    return ACodigo.at(4).unicode() - u'0' == ((lDigito == 0 || lDigito >= 10) ? 1 : lDigito);
}

bool Comeca(const QString &ANome, const char *APrefixo) { return ANome.startsWith(QLatin1String(APrefixo)); }

// How much a text box grows past its designed height: its lines as the report engine lays
// them out, one line height each.
double Crescimento(const TRelTexto &AItem, const QString &ATexto)
{
    const TRelMetrica &m = TRelMetrica::De(AItem.Fonte().QFonte());
    // Lines wrap at the width left between the two side margins, so the count depends on the
    // item's own font and margin.
    const auto lLinhas = TRelMedidas::Quebrar(m, ATexto, AItem.Largura() - 2 * AItem.Margem(), AItem.QuebraLinha());
    // Ten lines of height 4 with a margin of 1 in a box of height 30 need 42, so the growth is 12.
    // Five lines need 22, and the negative difference becomes 0: a box never shrinks.
    return std::max(0.0, double(lLinhas.size()) * m.AlturaLinha() + 2 * AItem.Margem() - AItem.Altura());
}

// The company picture of a title: the first file that the name (which may hold wildcards)
// matches; empty when none does.
QByteArray ArquivoQueCasa(const QString &ANome)
{
    // A title without a picture ends here, before the disk is searched.
    if (ANome.trimmed().isEmpty())
        return {};
    const QFileInfo lInfo(ANome.trimmed());
    // Wildcards work in the file name only, as the folder is taken literally. Sorting by name
    // makes the choice repeatable: if "logo*.png" matches logo1.png and logo2.png, logo1.png is
    // taken.
    const QStringList lArquivos =
        lInfo.dir().entryList(QStringList{lInfo.fileName()}, QDir::Files | QDir::Readable, QDir::Name);
    if (lArquivos.isEmpty())
        return {};
    QFile f(lInfo.dir().filePath(lArquivos.first()));
    // A file that cannot be opened gives the same empty result as no match, so the boleto prints
    // without the picture instead of failing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page images: the print resolution, or the component's own scale when it asks for one
// (kept within what a page bitmap can hold).
int ResolucaoImagens(const TDOZuBoletoFCClass &AFC)
{
    // With the component's own scale on, 1200 becomes 600 and 10 becomes 36; with it off,
    // NovaEscala() is ignored.
    return AFC.AlterarEscalaPadrao() ? std::clamp(AFC.NovaEscala(), 36, 600) : 150;
}

// Every item of every band of a body, groups' included.
template <typename F>
void ParaCadaItem(TRelatorio &ARelatorio, F AAcao)
{
    for (TRelBanda *b : ARelatorio.Corpo().Bandas())
        for (int i = 0; i < b->QuantidadeItens(); ++i)
            AAcao(*b->Item(i));
}

}  // namespace

// --- the component --------------------------------------------------------------------

QString TDOZuBoletoFCFortes::NomeRelatorio(TDOZuBolLayOut ALayOut)
{
    // The last five layouts share one report file, and LigarEventos then shows or hides its
    // optional top part. With no default branch, a compiler that checks enum switches can point
    // out a new layout not handled here.
    switch (ALayOut) {
    case lCarne: return QStringLiteral("BoletoCarne");
    case lReciboTopo: return QStringLiteral("BoletoReciboTopo");
    case lFaturaDetal: return QStringLiteral("LayoutFaturaDetal");
    case lTermica80mm: return QStringLiteral("LayoutTermica");
    case lPrestaServicos: return QStringLiteral("LayoutServicos");
    case lCarneA5: return QStringLiteral("LayoutCarneA5");
    case lPadrao:
    case lFatura:
    case lPadraoEntrega:
    case lPadraoEntrega2:
    case lPadraoPIX: break;
    }
    return QStringLiteral("LayoutBoleto");
}

// The base class step runs first, then Executar picks the output from Filtro(). The null stream
// sends a PDF to NomeArquivo().
void TDOZuBoletoFCFortes::Imprimir()
{
    TDOZuBoletoFCClass::Imprimir();
    Executar(nullptr);
}

void TDOZuBoletoFCFortes::Imprimir(QIODevice *AStream)
{
    TDOZuBoletoFCClass::Imprimir(AStream);
    // Executar looks at the stream in its PDF branch only. Without this check another filter would
    // print or write files and leave the caller's stream empty.
    if (Filtro() != fiPDF)
        throw Exception(QStringLiteral("Impressão por Stream apenas para o Filtro PDF."));
    Executar(AStream);
}

void TDOZuBoletoFCFortes::Executar(QIODevice *AStream)
{
    // Building the form already loads every record, so a bad title or an index outside the list
    // throws here, before any window, dialog or file appears.
    auto lForm = std::make_unique<TDOZuBoletoFCFortesFr>(*this);
    TRelatorio &r = lForm->Relatorio();
    r.SetTitulo(TituloRelatorio());
    // The preview applies only when no file filter is set; with PDF, HTML or JPG the file is
    // written even if MostrarPreview() is on.
    if (Filtro() == fiNenhum && MostrarPreview()) {
        auto &lVer = TDMRel_BoletoImpressao::Visualizador();
        if (!lVer.AbrirModal)
            throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
        const QString lCaption = TituloPreview().isEmpty() ? TituloRelatorio() : TituloPreview();
        // The viewer takes the form and frees it when its window closes.
        lVer.AbrirModal(r, lForm.release(), lCaption);
        // From here on the form belongs to the viewer and may already be gone, so neither r nor
        // the form may be used after the call.
        return;
    }
    auto &lVer = TDMRel_BoletoImpressao::Visualizador();
    // The print dialog comes before the pages are made; a cancel prints nothing.
    QString lImpressora = PrinterName().trimmed();
    // The dialog receives lImpressora by reference and may replace the component's printer. File
    // filters skip it, and with no chooser installed the job goes on with PrinterName().
    if (Filtro() == fiNenhum && MostrarSetup() && lVer.EscolherImpressora && !lVer.EscolherImpressora(lImpressora))
        return;
    // lPasso is handed to the progress window to be set, and stays empty when progress is off,
    // which makes Passo do nothing. lJanela is never read: holding it keeps the window's object
    // alive until this function returns or throws.
    TAbsProgressEvent lPasso;
    std::shared_ptr<void> lJanela;
    if (MostrarProgresso() && lVer.Progresso)
        lJanela = lVer.Progresso(QStringLiteral("Gerando boletos..."), lPasso);
    const auto Passo = [&lPasso](const QString &ATexto, int APos, int AMax) {
        if (lPasso)
            lPasso(nullptr, ATexto, APos, AMax, ProgressOp_Atualizar);
    };
    Passo(QStringLiteral("Preparando boletos"), 0, 1);
    const auto lDoc = lForm->Preparar();
    lDoc->SetTitulo(TituloRelatorio());
    const int lPaginas = lDoc->QuantidadePaginas();
    Passo(QStringLiteral("Gravando %1 página(s)").arg(lPaginas), 1, 2);
    switch (Filtro()) {
    case fiNenhum:
        // A copy count of zero or less prints one copy.
        TRelSaidaPDF::Imprimir(*lDoc, lImpressora, NumCopias() > 0 ? NumCopias() : 1);
        break;
    case fiPDF:
        if (AStream) {
            // The PDF writer takes a file name, not a device, so the stream gets a copy of a
            // temporary file. QTemporaryDir removes the folder and its content at the end of this
            // block, also when an exception leaves it.
            QTemporaryDir lPasta(TPZ_Sistema::GetTempDir() + QStringLiteral("boleto-XXXXXX"));
            if (!lPasta.isValid())
                throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária do boleto."));
            const QString lArquivo = lPasta.filePath(QStringLiteral("boleto.pdf"));
            TRelSaidaPDF::Gravar(*lDoc, lArquivo);
            QFile f(lArquivo);
            // A device may take fewer bytes than offered or return -1; either differs from the
            // file size and counts as a failure, so a cut PDF is not reported as done.
            if (!f.open(QIODevice::ReadOnly) || AStream->write(f.readAll()) != f.size())
                throw EFCreateError(QStringLiteral("Não foi possível escrever o PDF do boleto."));
        } else {
            // The PDF is written to the path that GravarInteiro passes in as t, which need not be
            // the final name, so the lambda must not write to NomeArquivo() itself.
            TOtr_BoletoArquivo::GravarInteiro(NomeArquivo(), [&](const QString &t) { TRelSaidaPDF::Gravar(*lDoc, t); });
        }
        break;
    case fiHTML:
        TOtr_BoletoArquivo::GravarInteiro(NomeArquivo(), [&](const QString &t) { TRelSaidaHTML::Gravar(*lDoc, t); });
        break;
    case fiJPG: {
        // The extension goes because page number and ".jpeg" are added to the name: "boleto.jpg"
        // gives boleto001.jpeg, boleto002.jpeg and so on. The component keeps the shortened name
        // after the call.
        SetNomeArquivo(ChangeFileExt(NomeArquivo(), QString()));
        const QString lBase = NomeArquivo();
        // The whole series or none of it.
        QStringList lFeitos;
        try {
            for (int i = 0; i < lDoc->QuantidadePaginas(); ++i) {
                // Three digits is a minimum, not a limit: page 7 becomes 007 and page 1000 stays
                // 1000. Padding keeps the files in page order when sorted by name, up to page 999.
                const QString lNome = lBase + QStringLiteral("%1.jpeg").arg(i + 1, 3, 10, QLatin1Char('0'));
                Passo(QStringLiteral("Página %1 de %2").arg(i + 1).arg(lPaginas), i + 1, lPaginas);
                // Drawn inside the loop, so one page bitmap is held at a time, however long the
                // series is.
                const QImage lPagina = TRelPintor::Imagem(*lDoc, i, ResolucaoImagens(*this));
                TOtr_BoletoArquivo::GravarInteiro(lNome, [&](const QString &t) {
                    if (!lPagina.save(t, "JPG", 100))
                        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(lNome));
                });
                // Added only after the page has been written, so the list names finished pages and
                // the cleanup below does not touch the name of the page that failed.
                lFeitos << lNome;
            }
        } catch (...) {
            for (const QString &f : lFeitos)
                QFile::remove(f);
            // Rethrows the same exception, so the caller still sees the first error after the
            // finished pages are removed.
            throw;
        }
        break;
    }
    }
}

// The destinations are tried in a fixed order: a PDF file, then a named printer, then a modal
// preview, then a viewer that stays open after the return. A file path is returned for the PDF
// case only; the others return an empty string.
QString TDOZuBoletoFCFortes::ImprimirNoPrograma(TDOZuBoleto &ABoleto, bool AGerarPDF, qint32 AContaParcelaID,
                                               bool AModal, const QString &AImpressora, const QString &ATitulo,
                                               std::shared_ptr<TDOZuBoleto> AManter)
{
    auto fc = std::make_unique<TDOZuBoletoFCFortes>();
    // The program's print goes to the printer it names, with no dialog or progress window.
    fc->SetMostrarProgresso(false);
    fc->SetMostrarSetup(false);
    // GerarPDF() and Imprimir() are called below on ABoleto, not on fc, so this link has to exist
    // before any of those branches.
    fc->SetDOZuBoleto(&ABoleto);
    fc->SetLayOut(lPadraoPIX);
    fc->SetMargemSuperior(3);
    fc->SetMargemInferior(3);
    fc->SetMargemEsquerda(3);
    fc->SetMargemDireita(3);
    // When there is no picture for the bank, AImagem is left as it came.
    fc->OnObterLogo = [](QImage &AImagem, int ANumeroBanco) {
        const QByteArray lLogo = TRel_Boleto::GetImagemCompleta(ANumeroBanco);
        if (!lLogo.isEmpty())
            AImagem = QImage::fromData(lLogo);
    };
    fc->SetNomeArquivo(TDMRel_BoletoImpressao::CaminhoPDF(AContaParcelaID));
    const QString lCaption = ATitulo.isEmpty() ? QStringLiteral("Boleto - Impressão") : ATitulo;
    fc->SetTituloPreview(lCaption);
    if (AGerarPDF) {
        fc->SetMostrarPreview(false);
        ABoleto.GerarPDF();
        // Read back from the component instead of computed again, so the caller gets the name the
        // component holds after the print.
        return fc->NomeArquivo();
    }
    if (!AImpressora.trimmed().isEmpty()) {
        fc->SetMostrarPreview(false);
        fc->SetPrinterName(AImpressora.trimmed());
        ABoleto.Imprimir();
        return QString();
    }
    // fc is destroyed on return while the form only refers to it, so this branch depends on the
    // viewer staying inside the call until its window closes.
    if (AModal) {
        ABoleto.Imprimir();
        return QString();
    }
    auto &lVer = TDMRel_BoletoImpressao::Visualizador();
    if (!lVer.AbrirContado)
        throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
    // This branch does not go through ABoleto.Imprimir(), so it asks for the required-data check
    // itself, before the form is built.
    ABoleto.ChecarDadosObrigatorios();
    // The qualified name runs the base class step alone. A plain call would reach the override,
    // which goes on to Executar and would print or open a second viewer.
    fc->TDOZuBoletoFCClass::Imprimir();
    auto lForm = std::make_unique<TDOZuBoletoFCFortesFr>(*fc);
    lForm->Relatorio().SetTitulo(lCaption);
    // Taken before lForm is released, since the calls below and the e-mail action still need the
    // form.
    TDOZuBoletoFCFortesFr *lEntregue = lForm.get();
    // The form holds a reference to the component. Moving the unique_ptr changes the owner but not
    // the object's address, so that reference stays valid, and the component now lives as long as
    // the form.
    lEntregue->ManterComponente(std::move(fc));
    std::function<void()> lEnviarEmail;
    // The e-mail action runs later, from the open viewer, so it exists only when the form keeps
    // the boleto alive. Without AManter the action stays empty, and the caller has to keep ABoleto
    // alive while the viewer is open.
    if (AManter) {
        lEntregue->ManterBoleto(std::move(AManter));
        lEnviarEmail = [lEntregue, lCaption] { EnviarEmailPeloOperador(*lEntregue->BoletoMantido(), lCaption); };
    }
    // The viewer takes the form, its print component (and boletos) with it, and frees them
    // when it closes.
    lVer.AbrirContado(lEntregue->Relatorio(), lForm.release(), lCaption, QStringLiteral("ImpBoleto_"),
                      std::move(lEnviarEmail));
    return QString();
}

// One factory for the whole program, empty until someone assigns it through the returned
// reference.
std::function<std::unique_ptr<TDOZuMail>()> &TDOZuBoletoFCFortes::NovoMail()
{
    static std::function<std::unique_ptr<TDOZuMail>()> lFabrica;
    return lFabrica;
}

// Returns false only when the operator cancels the address prompt. A missing mail component, an
// empty list of addresses and a failed send all throw.
bool TDOZuBoletoFCFortes::EnviarEmailPeloOperador(TDOZuBoleto &ABoleto, const QString &AAssunto)
{
    // The first pair of parentheses fetches the factory, the second runs it. A factory that
    // returns null is handled like one that was never set.
    std::unique_ptr<TDOZuMail> lMail = NovoMail() ? NovoMail()() : nullptr;
    if (!lMail)
        throw EDOZuBoleto(QStringLiteral("Componente DOZuMail não associado"));
    QStringList lEnderecos;
    // Gathers the payers' addresses in list order. Blank ones are skipped, and one that differs
    // only in upper and lower case is added once, so a payer with several titles appears a single
    // time.
    for (int i = 0; i < ABoleto.ListadeBoletos().Count(); ++i) {
        const QString e = ABoleto.ListadeBoletos().GetObject(i)->Sacado().Email().trimmed();
        if (!e.isEmpty() && !lEnderecos.contains(e, Qt::CaseInsensitive))
            lEnderecos << e;
    }
    QString lPara = lEnderecos.join(u';');
    if (!TPortaMensagem::Digitar(QStringLiteral("Enviar boletos por e-mail"), QStringLiteral("Destinatário(s):"), lPara))
        return false;
    // The operator may have cleared or changed the suggested text, so the final text is parsed
    // here, before the mail component is linked.
    if (TDOZuBoleto::DestinatariosEmail(lPara).isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o e-mail do destinatário!"));
    const QStringList lTexto{QStringLiteral("Segue em anexo o boleto para pagamento.")};
    // The link lasts for this send only: the mail component goes with it.
    ABoleto.SetMAIL(lMail.get());
    try {
        ABoleto.EnviarEmail(lPara, AAssunto, &lTexto, true);
    } catch (...) {
        // lMail is destroyed as the exception leaves this function; without this line the boleto
        // would keep a pointer to a freed object.
        ABoleto.SetMAIL(nullptr);
        throw;
    }
    ABoleto.SetMAIL(nullptr);
    TPortaMensagem::Avisar(QStringLiteral("E-mail enviado com sucesso!"));
    return true;
}

// --- the report form ------------------------------------------------------------------

TDOZuBoletoFCFortesFr::TDOZuBoletoFCFortesFr(TDOZuBoletoFCFortes &AFC, TComponent *AOwner)
    : TComponent(AOwner), FFC(AFC), FRegistros(new TAbsMemDataSet(this)), FRelatorio(std::make_unique<TRelatorio>())
{
    // The order of the constructor's steps matters: resources must be registered before the layout
    // is loaded from them, the fields must exist before the dataset is attached, and the detail
    // box must be found before the records, which measure it, are written.
    InicializarLayoutsComponente();
    CriarCampos();
    // For lTermica80mm the path is ":/boletoimpressao/componente/LayoutTermica.zrl".
    FRelatorio->LoadFromFile(QStringLiteral(":/boletoimpressao/componente/") +
                             TDOZuBoletoFCFortes::NomeRelatorio(FFC.LayOut()) + QStringLiteral(".zrl"));
    FRelatorio->PipelinePorNome(QStringLiteral("Boleto"))->SetDataSet(FRegistros);
    // Every report takes the component's margins.
    FRelatorio->Pagina().SetMargens(FFC.MargemEsquerda(), FFC.MargemSuperior(), FFC.MargemDireita(),
                                    FFC.MargemInferior());
    // The detailed invoice's detail box grows with its text (measured per title).
    if (FFC.LayOut() == lFaturaDetal)
        ParaCadaItem(*FRelatorio, [this](TRelItem &it) {
            // The item must be a text box to be kept. GravarRegistro measures each title's detail
            // in it, and stores a growth of 0 when there is no box.
            if (it.Nome() == QLatin1String("Detalhamento1"))
                FDetalhe = dynamic_cast<TRelTexto *>(&it);
        });
    // The handlers can be attached while the dataset is still empty, because they read its fields
    // only when an item or band is about to print.
    LigarEventos();
    CarregarRegistros();
}

TDOZuBoletoFCFortesFr::~TDOZuBoletoFCFortesFr()
{
    // The report reads the records while it goes.
    FRelatorio.reset();
}

// Bank 1 with digit 9 gives "001-9"; a digit of 10 or more is written as X, as in "001-X".
QString TDOZuBoletoFCFortesFr::CodigoBanco(int ANumero, int ADigito)
{
    return QStringLiteral("%1-").arg(ANumero, 3, 10, QLatin1Char('0')) +
           (ADigito >= 10 ? QStringLiteral("X") : QString::number(ADigito));
}

// Dates are day numbers in which zero stands for no date, so zero or less prints as blank instead
// of as a date near 1899.
QString TDOZuBoletoFCFortesFr::DataOuBranco(double AData)
{
    return AData > 0 ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData) : QString();
}

// The format is fixed to Brazilian separators whatever the operator's locale: 1234.5 prints as
// "1.234,50".
QString TDOZuBoletoFCFortesFr::Valor(double AValor)
{
    static const TFormatSettings kBr = TFormatSettings::PtBR();
    return FormatFloat(QStringLiteral("###,###,##0.00"), AValor, kBr);
}

void TDOZuBoletoFCFortesFr::CriarCampos()
{
    // These come first so that entry i of kCampos is field i of the dataset, which GravarRegistro
    // relies on. The fields added after them are reached by name, so new ones belong at the end.
    for (const char *c : kCampos)
        FRegistros->FieldDefs().Add(QLatin1String(c), ftString);
    FRegistros->FieldDefs().Add(QStringLiteral("Indice"), ftInteger);
    FRegistros->FieldDefs().Add(QStringLiteral("NumeroBanco"), ftInteger);
    FRegistros->FieldDefs().Add(QStringLiteral("Verso"), ftBoolean);
    FRegistros->FieldDefs().Add(QStringLiteral("CrescimentoDetalhe"), ftFloat);
    FRegistros->CreateDataSet();
}

void TDOZuBoletoFCFortesFr::CarregarRegistros()
{
    TDOZuBoleto &b = *FFC.DOZuBoleto();
    const int lIndice = FFC.IndiceImprimirIndividual();
    const int n = b.ListadeBoletos().Count();
    // A negative index means the whole list and passes this test even when the list is empty; the
    // missing pages are then reported by Preparar.
    if (lIndice >= n)
        throw EDOZuBoleto(QStringLiteral("Título %1 não está na Lista de Boletos").arg(lIndice));
    // With three titles, index 1 loads the second title alone, and index -1 loads all three.
    for (int i = lIndice >= 0 ? lIndice : 0; i < (lIndice >= 0 ? lIndice + 1 : n); ++i)
        GravarRegistro(*b.ListadeBoletos().GetObject(i), i);
    // Appending leaves the dataset on the last record, so it is rewound for whoever reads it next.
    FRegistros->First();
}

void TDOZuBoletoFCFortesFr::GravarRegistro(TDOZuTitulo &ATitulo, int AIndice)
{
    TDOZuBoleto &b = *FFC.DOZuBoleto();
    TDOZuBanco &lBanco = b.Banco();
    // The barcode is built and checked before Append, so a refused title leaves no open record.
    // The exception also leaves the form's constructor, so one invalid title stops the whole job,
    // good titles included.
    const QString lCodigoBarras = lBanco.MontarCodigoBarras(ATitulo);
    // A barcode no bank can read must not leave the office as a boleto.
    if (!CodigoBarrasValido(lCodigoBarras))
        throw EDOZuBoleto(QStringLiteral("Código de barras inválido no título de documento %1, nosso número %2: "
                                         "o boleto não foi gerado.")
                              .arg(ATitulo.NumeroDocumento(), ATitulo.NossoNumero()));
    // Works on a separate list so that the standard messages are not added to the title's own,
    // where they would pile up with each print.
    TStringList lMensagem;
    lMensagem.AddStrings(ATitulo.Mensagem());
    b.AdicionarMensagensPadroes(ATitulo, lMensagem);
    const TDOZuCedente &c = b.Cedente();
    const TDOZuSacado &s = ATitulo.Sacado();
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    // Without a guarantor both of its fields are left blank as a whole; otherwise Endereco would
    // print its bare commas and dashes.
    const bool lAvalista = !a.NomeAvalista().isEmpty();
    const QString lEspecie = ATitulo.EspecieMod().trimmed().isEmpty() ? QStringLiteral("R$") : ATitulo.EspecieMod();
    // Breaks go between lines only, so no blank line follows the last one to be counted when the
    // detail text is measured.
    const auto Linhas = [](const TStringList &l) {
        QStringList r;
        for (int i = 0; i < l.Count(); ++i)
            r << l[i];
        return r.join(u'\n');
    };
    const QString lEnderecoCedente = c.Logradouro() + u' ' + c.NumeroRes() + u' ' + c.Complemento() +
                                     QStringLiteral("  CEP: ") + c.CEP() + QStringLiteral(",  ") + c.Bairro() +
                                     QStringLiteral(", ") + c.Cidade() + u' ' + c.UF();
    // The thermal slip's assignor address: its parts between single blanks.
    const QString lEnderecoTermica =
        QStringList{c.Logradouro(), c.NumeroRes(), c.Complemento(), c.Bairro(), c.Cidade(), c.UF(), c.CEP()}.join(u' ');
    const auto ValorLocal = [](const Currency &AValor) {
        return AValor > Currency() ? FormatFloat(QStringLiteral("###,###,##0.00"), AValor.ToDouble()) : QString();
    };
    const QString lEnderecoSacado =
        Endereco(s.Logradouro(), s.Numero(), s.Complemento(), s.Bairro(), s.Cidade(), s.UF(), s.CEP());
    // The services slip adds the title's three instruction lines, each that is not empty.
    QString lInstrucoes;
    // The result is appended straight after the messages, so it starts with a line break only when
    // there are some. Instructions "A", "" and "B" give "A", break, "B" with no messages, and
    // break, "A", break, "B" otherwise.
    for (const QString &i : {ATitulo.Instrucao1(), ATitulo.Instrucao2(), ATitulo.Instrucao3()})
        if (!i.isEmpty())
            lInstrucoes += (lInstrucoes.isEmpty() && lMensagem.Count() == 0 ? QString() : QStringLiteral("\n")) + i;
    // Each entry belongs to the kCampos name at the same position. The assertion below compares
    // only the counts, so two swapped entries would compile and print under each other's names:
    // any insertion or move has to be made in both lists.
    const QString lValores[] = {
        CodigoBanco(lBanco.Numero(), lBanco.Digito()),
        lBanco.Nome(),
        ATitulo.LocalPagamento(),
        DataOuBranco(ATitulo.Vencimento()),
        c.Nome() + QStringLiteral(" - ") + Prefixo(c.TipoInscricao()) + c.CNPJCPF(),
        Endereco(c.Logradouro(), c.NumeroRes(), c.Complemento(), c.Bairro(), c.Cidade(), c.UF(), c.CEP()),
        lBanco.MontarCampoCodigoCedente(ATitulo),
        DataOuBranco(ATitulo.DataDocumento()),
        ATitulo.NumeroDocumento(),
        ATitulo.EspecieDoc(),
        FFC.AceiteTexto(ATitulo),
        FormatDateTime(QStringLiteral("dd/mm/yyyy"), ATitulo.DataProcessamento() > 0 ? ATitulo.DataProcessamento() : Date()),
        lBanco.MontarCampoNossoNumero(ATitulo),
        lBanco.MontarCampoCarteira(ATitulo),
        lEspecie,
        Valor(ATitulo.ValorDocumento().ToDouble()),
        ATitulo.UsoBanco(),
        Linhas(lMensagem),
        Linhas(lBanco.OrientacoesBanco()),
        s.NomeSacado(),
        FormatarCNPJouCPF(s.CNPJCPF()),
        lEnderecoSacado,
        lAvalista ? a.NomeAvalista() + QStringLiteral(" - ") + Prefixo(a.Pessoa()) + u' ' + FormatarCNPJouCPF(a.CNPJCPF())
                  : QString(),
        lAvalista ? Endereco(a.Logradouro(), a.Numero(), a.Complemento(), a.Bairro(), a.Cidade(), a.UF(), a.CEP())
                  : QString(),
        lCodigoBarras,
        lBanco.MontarLinhaDigitavel(lCodigoBarras, &ATitulo),
        ATitulo.QrCode().emv().trimmed(),
        Linhas(ATitulo.Detalhamento()),
        Linhas(ATitulo.Informativo()),
        QStringLiteral("%1 /%2").arg(ATitulo.Parcela(), 3, 10, QLatin1Char('0')).arg(ATitulo.TotalParcelas(), 3, 10, QLatin1Char('0')),
        lBanco.CIP(),
        FFC.SoftwareHouse(),
        c.Nome().toUpper(),
        c.CNPJCPF(),
        lEnderecoCedente,
        // Banco do Brasil's receipt-on-top slip writes the modality as a whole number.
        lBanco.Numero() == 1 && !c.Modalidade().trimmed().isEmpty()
            ? ATitulo.Carteira() + u'/' + QString::number(c.Modalidade().trimmed().toInt())
            : ATitulo.Carteira(),
        ATitulo.ValorDocumento() > Currency() ? Valor(ATitulo.ValorDocumento().ToDouble()) : QString(),
        Linhas(lMensagem) + lInstrucoes,
        ATitulo.ArquivoLogoEmp(),
        // The receipt-on-top's payer: name and document (CPF below 12 characters as stored), then the address.
        s.NomeSacado() + QStringLiteral(" - ") +
            (s.CNPJCPF().size() < 12 ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) +
            FormatarCNPJouCPF(s.CNPJCPF()) + u'\n' + lEnderecoSacado,
        // The A5 carnê writes the acceptance itself, without asking the bank.
        ATitulo.Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"),
        // The thermal stub's assignor: its line, then the slip's address.
        c.Nome() + QStringLiteral(" - ") + Prefixo(c.TipoInscricao()) + c.CNPJCPF() + u' ' + lEnderecoTermica,
        // The detailed invoice's header.
        c.Logradouro() + u' ' + c.NumeroRes() + c.Complemento(),
        QStringLiteral("CEP: ") + c.CEP() + QStringLiteral(", ") + c.Bairro() + QStringLiteral(", ") + c.Cidade() +
            QStringLiteral(" - ") + c.UF(),
        ATitulo.Competencia(),
        QStringLiteral("R$ ") + Valor(ATitulo.ValorDocumento().ToDouble()),
        // The services receipt: the assignor over its address, the payer over its address, and the
        // amounts in the operator's locale, blank when not above zero.
        c.Nome() + QStringLiteral(" - ") + Prefixo(c.TipoInscricao()) + c.CNPJCPF() + u'\n' + lEnderecoCedente,
        s.NomeSacado() + QStringLiteral("  ") +
            (s.Pessoa() == pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) +
            FormatarCNPJouCPF(s.CNPJCPF()) + u'\n' + s.Logradouro() + u' ' + s.Numero() + s.Complemento() +
            QStringLiteral("  CEP: ") + s.CEP() + QStringLiteral(", ") + s.Bairro() + QStringLiteral(", ") +
            s.Cidade() + u' ' + s.UF(),
        ValorLocal(ATitulo.ValorDocumento()),
        ValorLocal(ATitulo.ValorDesconto()),
        // The second delivery receipt: the assignor over its address.
        c.Nome() + QStringLiteral(" - ") + Prefixo(c.TipoInscricao()) + c.CNPJCPF() + u'\n' + c.Logradouro() + u' ' +
            c.NumeroRes() + QStringLiteral(" - ") + c.Complemento() + u' ' + c.Bairro() + QStringLiteral(", ") +
            c.Cidade() + QStringLiteral(" / ") + c.UF() + QStringLiteral(" - ") + c.CEP(),
        // The detailed invoice's back page, folded and mailed: the addressee and the sender.
        c.FantasiaCedente(),
        QStringList{s.NomeSacado(), s.Logradouro() + QStringLiteral("  ") + s.Numero() + QStringLiteral("  ") +
                                        s.Complemento(),
                    s.Bairro(), s.Cidade() + u' ' + s.UF(), s.CEP()}
            .join(u'\n'),
        QStringList{c.FantasiaCedente() + QStringLiteral("  ") + c.Telefone(),
                    c.Logradouro() + u' ' + c.NumeroRes() + u' ' + c.Complemento(), c.Bairro(),
                    c.Cidade() + u' ' + c.UF(), c.CEP()}
            .join(u'\n'),
        lEnderecoTermica,
    };
    static_assert(std::size(lValores) == std::size(kCampos));
    // All texts are ready by now, so an error while composing them cannot leave a half-filled
    // record behind.
    FRegistros->Append();
    for (size_t i = 0; i < std::size(kCampos); ++i)
        FRegistros->Fields()[int(i)]->SetAsString(lValores[i]);
    FRegistros->FieldByName(QStringLiteral("Indice"))->SetAsInteger(AIndice);
    FRegistros->FieldByName(QStringLiteral("NumeroBanco"))->SetAsInteger(lBanco.Numero());
    FRegistros->FieldByName(QStringLiteral("Verso"))->SetAsBoolean(ATitulo.Verso());
    // Measured once per title, here, because the handler of the space band needs the growth at
    // print time, when it decides whether the slip still fits on the page.
    FRegistros->FieldByName(QStringLiteral("CrescimentoDetalhe"))
        ->SetAsFloat(FDetalhe ? Crescimento(*FDetalhe, Linhas(ATitulo.Detalhamento())) : 0);
    FRegistros->Post();
}

QByteArray TDOZuBoletoFCFortesFr::Logo(int ANumeroBanco)
{
    // Empty results are cached too, so a bank without a picture is looked up once per form, not
    // once per title.
    auto it = FLogos.find(ANumeroBanco);
    if (it != FLogos.end())
        return *it;
    QImage lImagem;
    FFC.CarregaLogo(lImagem, ANumeroBanco);
    QByteArray lBytes;
    // No picture becomes an empty byte array, which is also what the image item receives. PNG
    // keeps the picture without loss.
    if (!lImagem.isNull()) {
        QBuffer lBuffer(&lBytes);
        lBuffer.open(QIODevice::WriteOnly);
        lImagem.save(&lBuffer, "PNG");
    }
    return *FLogos.insert(ANumeroBanco, lBytes);
}

// Makes two kinds of decision. What depends on the layout or the bank is settled now, once; what
// changes from title to title is left to BeforePrint handlers, which read the dataset's current
// record. The handlers capture this form, so the report must not outlive it.
void TDOZuBoletoFCFortesFr::LigarEventos()
{
    const TDOZuBolLayOut lLayOut = FFC.LayOut();
    const TDOZuTipoCobranca lTipo = FFC.DOZuBoleto()->Banco().TipoCobranca();
    const bool lCIP = lTipo == cobBradesco || lTipo == cobBradescoSICOOB;
    ParaCadaItem(*FRelatorio, [&](TRelItem &it) {
        const QString n = it.Nome();
        // The standard report's optional top: one of three by layout, or none.
        if (Comeca(n, "Entrega1_"))
            it.SetVisivel(lLayOut == lPadraoEntrega);
        else if (Comeca(n, "Entrega2_"))
            it.SetVisivel(lLayOut == lPadraoEntrega2);
        else if (Comeca(n, "Pix_"))
            it.SetVisivel(lLayOut == lPadraoPIX);
        if (Comeca(n, "CIP"))
            it.SetVisivel(lCIP);
        // A hidden item must get no handler, because some handlers set visibility themselves: a QR
        // code in the PIX top would show up again in another layout as soon as a title had PIX
        // text.
        if (!it.Visivel())
            return;
        // Tested before "Logo", so an image whose name contains both words gets the company's
        // picture and not the bank's.
        if (auto *lImagem = dynamic_cast<TRelImagem *>(&it); lImagem && n.contains(QLatin1String("Empresa"))) {
            lImagem->BeforePrint = [this](TRelItem *s) {
                // The static cast holds because this handler is attached only to items that passed
                // the dynamic cast above.
                static_cast<TRelImagem *>(s)->SetDados(
                    LogoEmpresa(FRegistros->FieldByName(QStringLiteral("ArquivoLogoEmp"))->AsString()));
            };
        } else if (lImagem && n.contains(QLatin1String("Logo"))) {
            lImagem->BeforePrint = [this](TRelItem *s) {
                static_cast<TRelImagem *>(s)->SetDados(
                    Logo(FRegistros->FieldByName(QStringLiteral("NumeroBanco"))->AsInteger()));
            };
        } else if (Comeca(n, "EnderecoCedente")) {
            // The receipt's assignor address in 9-point type while it has fewer than 74 characters.
            const bool lNove = n.endsWith(u'9');
            it.BeforePrint = [this, lNove](TRelItem *s) {
                const int lTamanho = FRegistros->FieldByName(QStringLiteral("CedenteEnderecoPix"))->AsString().size();
                // Two items carry the same address in different sizes and exactly one shows: at 73
                // characters the one whose name ends in 9, at 74 the other.
                s->SetVisivel((lTamanho < 74) == lNove);
            };
        } else if (Comeca(n, "QrCodeFicha") && lLayOut == lPadraoPIX) {
            // The PIX band holds the code: the slip's image stays empty.
            it.SetVisivel(false);
        } else if (n.contains(QLatin1String("QrCode")) || n.contains(QLatin1String("CopiaCola"))) {
            // No PIX text, no QR image at all (not an empty frame).
            it.BeforePrint = [this](TRelItem *s) {
                s->SetVisivel(!FRegistros->FieldByName(QStringLiteral("Pix"))->AsString().isEmpty());
            };
        }
    });
    const TRelPagina &lPagina = FRelatorio->Pagina();
    // Where the slip stands on its page: under the receipt, the detail box and the space.
    double lFicha = 0, lTopoFicha = 0;
    // A first pass only adds up heights, since the space calculation in the second pass needs the
    // total over all groups. The slip itself is the footer of the "Ficha" group; that group's
    // header, the detail band and the footer of "Espaco" stand above it.
    for (int g = 0; g < FRelatorio->Corpo().QuantidadeGrupos(); ++g) {
        const TRelGrupo &lGrupo = FRelatorio->Corpo().Grupo(g);
        if (lGrupo.Nome() == QLatin1String("Ficha")) {
            lFicha = lGrupo.Rodape().Altura();
            lTopoFicha += lGrupo.Cabecalho().Altura();
        } else if (lGrupo.Nome() == QLatin1String("Espaco")) {
            lTopoFicha += lGrupo.Rodape().Altura();
        }
    }
    if (const TRelBanda *lDetalhe = FRelatorio->Corpo().Banda(TRelTipoBanda::Detalhe))
        lTopoFicha += lDetalhe->Altura();
    for (int g = 0; g < FRelatorio->Corpo().QuantidadeGrupos(); ++g) {
        TRelGrupo &lGrupo = FRelatorio->Corpo().Grupo(g);
        if (lGrupo.Nome() == QLatin1String("Titulo")) {
            // The detailed invoice's back page, for the titles that ask for it.
            lGrupo.Rodape().BeforePrint = [this](TRelBanda *s) {
                s->SetVisivel(FRegistros->FieldByName(QStringLiteral("Verso"))->AsBoolean());
            };
        } else if (lGrupo.Nome() == QLatin1String("Espaco")) {
            // The space between the detail and the slip gives way to a longer detail; when it
            // is used up, the slip goes to the foot of the next page.
            // Wider margins than the design's take their room from the space first.
            const double lUtil =
                std::min(lTopoFicha, lPagina.Altura() - lPagina.MargemTopo() - lPagina.MargemBase() - lFicha);
            // Example: a header of 100, a detail of 20 and a space of 60 put the slip at 180. On a
            // page of 297 with margins of 3 and a slip of 95, 196 is available, so lUtil is 180
            // and the gap stays 60. With margins of 20 only 162 is available, and the gap shrinks
            // to 42.
            const double lLacuna =
                std::clamp(lUtil - (lTopoFicha - lGrupo.Rodape().Altura()), 0.0, lGrupo.Rodape().Altura());
            // The two limits are the same for all titles and are copied into the handler; only the
            // growth is read per record.
            lGrupo.Rodape().BeforePrint = [this, lLacuna, lUtil](TRelBanda *s) {
                const double lCresce = FRegistros->FieldByName(QStringLiteral("CrescimentoDetalhe"))->AsFloat();
                // Set on every call, to true or false, so a title with a long detail does not
                // force a page break on the next one. The small tolerance keeps rounding from
                // breaking the page when the growth just equals the gap.
                s->SetNovaPagina(lCresce > lLacuna + 0.001);
                // With a gap of 42, a growth of 10 leaves a space of 32. A growth of 50 starts a
                // new page with a space of 0.01 less than lUtil, slack that keeps rounding from
                // pushing the slip off that page.
                s->SetAltura(lCresce > lLacuna + 0.001 ? std::max(0.0, lUtil - 0.01) : lLacuna - lCresce);
            };
        }
    }
}

QByteArray TDOZuBoletoFCFortesFr::LogoEmpresa(const QString &AArquivo)
{
    auto it = FLogosEmpresa.find(AArquivo);
    // Keyed by the name as the title gives it, wildcards included. Titles that share a name share
    // one disk read, and a failed search is remembered as empty for the life of the form.
    if (it == FLogosEmpresa.end())
        it = FLogosEmpresa.insert(AArquivo, ArquivoQueCasa(AArquivo));
    return *it;
}

std::shared_ptr<TRelDocumento> TDOZuBoletoFCFortesFr::Preparar()
{
    // Generation starts from the first record wherever the dataset was left.
    FRegistros->First();
    auto lDoc = TRelGerador(*FRelatorio).Gerar();
    // A report with no pages, as from an empty list of titles, becomes an error here instead of an
    // empty file or a silent print job.
    if (!lDoc || lDoc->QuantidadePaginas() == 0)
        throw EDOZuBoleto(QStringLiteral("O boleto não pôde ser preparado: o relatório não gerou páginas."));
    return lDoc;
}
