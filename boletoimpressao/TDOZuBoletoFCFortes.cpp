#include "boletoimpressao/TDOZuBoletoFCFortes.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TDOZuValidador.h"
#include "TField.h"
#include "TPZ_Sistema.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoArquivo.h"
#include "reports/TRelBanda.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPintor.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSaidaHTML.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutsComponente()
{
    Q_INIT_RESOURCE(boletoimpressao_componente);
}

namespace {

const char *const kCampos[] = {
    "BancoCodigo", "BancoNome", "LocalPagamento", "Vencimento", "Cedente", "CedenteEndereco", "AgenciaCodigo",
    "DataDocumento", "NumeroDocumento", "EspecieDoc", "Aceite", "DataProcessamento", "NossoNumero", "Carteira",
    "Especie", "Valor", "ValorServicos", "UsoBanco", "Instrucoes", "OrientacoesBanco", "SacadoNome",
    "SacadoDocumento", "SacadoEndereco", "Avalista", "AvalistaEndereco", "CodigoBarras", "LinhaDigitavel", "Pix",
    "Detalhamento", "Informativo", "Parcela", "CIP", "SoftwareHouse", "CedentePix", "CedenteDocumento",
    "CedenteEnderecoPix", "CarteiraReciboTopo", "ValorOuBranco",
};

QString Prefixo(TDOZuPessoa APessoa)
{
    switch (APessoa) {
    case pFisica: return QStringLiteral("CPF: ");
    case pJuridica: return QStringLiteral("CNPJ: ");
    default: return QStringLiteral("DOC.: ");
    }
}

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
    int lSoma = 0, lPeso = 2;
    for (int i = 43; i >= 0; --i) {
        const QChar c = ACodigo.at(i);
        if (!c.isDigit() || c.unicode() > u'9')
            return false;
        if (i == 4)
            continue;
        lSoma += (c.unicode() - u'0') * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    const int lDigito = 11 - lSoma % 11;
    return ACodigo.at(4).unicode() - u'0' == ((lDigito == 0 || lDigito >= 10) ? 1 : lDigito);
}

bool Comeca(const QString &ANome, const char *APrefixo) { return ANome.startsWith(QLatin1String(APrefixo)); }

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

void TDOZuBoletoFCFortes::Imprimir()
{
    TDOZuBoletoFCClass::Imprimir();
    Executar(nullptr);
}

void TDOZuBoletoFCFortes::Imprimir(QIODevice *AStream)
{
    TDOZuBoletoFCClass::Imprimir(AStream);
    if (Filtro() != fiPDF)
        throw Exception(QStringLiteral("Impressão por Stream apenas para o Filtro PDF."));
    Executar(AStream);
}

void TDOZuBoletoFCFortes::Executar(QIODevice *AStream)
{
    auto lForm = std::make_unique<TDOZuBoletoFCFortesFr>(*this);
    TRelatorio &r = lForm->Relatorio();
    r.SetTitulo(TituloRelatorio());
    if (Filtro() == fiNenhum && MostrarPreview()) {
        auto &lVer = TDMRel_BoletoImpressao::Visualizador();
        if (!lVer.AbrirModal)
            throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
        const QString lCaption = TituloPreview().isEmpty() ? TituloRelatorio() : TituloPreview();
        // The viewer takes the form and frees it when its window closes.
        lVer.AbrirModal(r, lForm.release(), lCaption);
        return;
    }
    const auto lDoc = lForm->Preparar();
    lDoc->SetTitulo(TituloRelatorio());
    switch (Filtro()) {
    case fiNenhum:
        TRelSaidaPDF::Imprimir(*lDoc, PrinterName().trimmed(), NumCopias() > 0 ? NumCopias() : 1);
        break;
    case fiPDF:
        if (AStream) {
            QTemporaryDir lPasta(TPZ_Sistema::GetTempDir() + QStringLiteral("boleto-XXXXXX"));
            if (!lPasta.isValid())
                throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária do boleto."));
            const QString lArquivo = lPasta.filePath(QStringLiteral("boleto.pdf"));
            TRelSaidaPDF::Gravar(*lDoc, lArquivo);
            QFile f(lArquivo);
            if (!f.open(QIODevice::ReadOnly) || AStream->write(f.readAll()) != f.size())
                throw EFCreateError(QStringLiteral("Não foi possível escrever o PDF do boleto."));
        } else {
            TOtr_BoletoArquivo::GravarInteiro(NomeArquivo(), [&](const QString &t) { TRelSaidaPDF::Gravar(*lDoc, t); });
        }
        break;
    case fiHTML:
        TOtr_BoletoArquivo::GravarInteiro(NomeArquivo(), [&](const QString &t) { TRelSaidaHTML::Gravar(*lDoc, t); });
        break;
    case fiJPG: {
        SetNomeArquivo(ChangeFileExt(NomeArquivo(), QString()));
        const QString lBase = NomeArquivo();
        // The whole series or none of it.
        QStringList lFeitos;
        try {
            for (int i = 0; i < lDoc->QuantidadePaginas(); ++i) {
                const QString lNome = lBase + QStringLiteral("%1.jpeg").arg(i + 1, 3, 10, QLatin1Char('0'));
                const QImage lPagina = TRelPintor::Imagem(*lDoc, i, 150);
                TOtr_BoletoArquivo::GravarInteiro(lNome, [&](const QString &t) {
                    if (!lPagina.save(t, "JPG", 100))
                        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(lNome));
                });
                lFeitos << lNome;
            }
        } catch (...) {
            for (const QString &f : lFeitos)
                QFile::remove(f);
            throw;
        }
        break;
    }
    }
}

QString TDOZuBoletoFCFortes::ImprimirNoPrograma(TDOZuBoleto &ABoleto, bool AGerarPDF, qint32 AContaParcelaID,
                                               bool AModal, const QString &AImpressora, const QString &ATitulo)
{
    auto fc = std::make_unique<TDOZuBoletoFCFortes>();
    fc->SetMostrarProgresso(false);
    fc->SetDOZuBoleto(&ABoleto);
    fc->SetLayOut(lPadraoPIX);
    fc->SetMargemSuperior(3);
    fc->SetMargemInferior(3);
    fc->SetMargemEsquerda(3);
    fc->SetMargemDireita(3);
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
        return fc->NomeArquivo();
    }
    if (!AImpressora.trimmed().isEmpty()) {
        fc->SetMostrarPreview(false);
        fc->SetPrinterName(AImpressora.trimmed());
        ABoleto.Imprimir();
        return QString();
    }
    if (AModal) {
        ABoleto.Imprimir();
        return QString();
    }
    auto &lVer = TDMRel_BoletoImpressao::Visualizador();
    if (!lVer.Abrir)
        throw TExceptionErroInterno(QStringLiteral("Visualizador de relatórios não instalado."));
    ABoleto.ChecarDadosObrigatorios();
    fc->TDOZuBoletoFCClass::Imprimir();
    auto lForm = std::make_unique<TDOZuBoletoFCFortesFr>(*fc);
    lForm->Relatorio().SetTitulo(lCaption);
    TDOZuBoletoFCFortesFr *lEntregue = lForm.get();
    lEntregue->ManterComponente(std::move(fc));
    // The viewer takes the form, its print component with it, and frees them when it closes.
    lVer.Abrir(lEntregue->Relatorio(), lForm.release(), lCaption, QString(), QString(), {}, {});
    return QString();
}

// --- the report form ------------------------------------------------------------------

TDOZuBoletoFCFortesFr::TDOZuBoletoFCFortesFr(TDOZuBoletoFCFortes &AFC, TComponent *AOwner)
    : TComponent(AOwner), FFC(AFC), FRegistros(new TAbsMemDataSet(this)), FRelatorio(std::make_unique<TRelatorio>())
{
    InicializarLayoutsComponente();
    CriarCampos();
    FRelatorio->LoadFromFile(QStringLiteral(":/boletoimpressao/componente/") +
                             TDOZuBoletoFCFortes::NomeRelatorio(FFC.LayOut()) + QStringLiteral(".zrl"));
    FRelatorio->PipelinePorNome(QStringLiteral("Boleto"))->SetDataSet(FRegistros);
    // Every report takes the component's margins.
    FRelatorio->Pagina().SetMargens(FFC.MargemEsquerda(), FFC.MargemSuperior(), FFC.MargemDireita(),
                                    FFC.MargemInferior());
    LigarEventos();
    CarregarRegistros();
}

TDOZuBoletoFCFortesFr::~TDOZuBoletoFCFortesFr()
{
    // The report reads the records while it goes.
    FRelatorio.reset();
}

QString TDOZuBoletoFCFortesFr::CodigoBanco(int ANumero, int ADigito)
{
    return QStringLiteral("%1-").arg(ANumero, 3, 10, QLatin1Char('0')) +
           (ADigito >= 10 ? QStringLiteral("X") : QString::number(ADigito));
}

QString TDOZuBoletoFCFortesFr::DataOuBranco(double AData)
{
    return AData > 0 ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData) : QString();
}

QString TDOZuBoletoFCFortesFr::Valor(double AValor)
{
    static const TFormatSettings kBr = TFormatSettings::PtBR();
    return FormatFloat(QStringLiteral("###,###,##0.00"), AValor, kBr);
}

void TDOZuBoletoFCFortesFr::CriarCampos()
{
    for (const char *c : kCampos)
        FRegistros->FieldDefs().Add(QLatin1String(c), ftString);
    FRegistros->FieldDefs().Add(QStringLiteral("Indice"), ftInteger);
    FRegistros->FieldDefs().Add(QStringLiteral("NumeroBanco"), ftInteger);
    FRegistros->FieldDefs().Add(QStringLiteral("Verso"), ftBoolean);
    FRegistros->CreateDataSet();
}

void TDOZuBoletoFCFortesFr::CarregarRegistros()
{
    TDOZuBoleto &b = *FFC.DOZuBoleto();
    const int lIndice = FFC.IndiceImprimirIndividual();
    const int n = b.ListadeBoletos().Count();
    if (lIndice >= n)
        throw EDOZuBoleto(QStringLiteral("Título %1 não está na Lista de Boletos").arg(lIndice));
    for (int i = lIndice >= 0 ? lIndice : 0; i < (lIndice >= 0 ? lIndice + 1 : n); ++i)
        GravarRegistro(*b.ListadeBoletos().GetObject(i), i);
    FRegistros->First();
}

void TDOZuBoletoFCFortesFr::GravarRegistro(TDOZuTitulo &ATitulo, int AIndice)
{
    TDOZuBoleto &b = *FFC.DOZuBoleto();
    TDOZuBanco &lBanco = b.Banco();
    const QString lCodigoBarras = lBanco.MontarCodigoBarras(ATitulo);
    // A barcode no bank can read must not leave the office as a boleto.
    if (!CodigoBarrasValido(lCodigoBarras))
        throw EDOZuBoleto(QStringLiteral("Código de barras inválido no título de documento %1, nosso número %2: "
                                         "o boleto não foi gerado.")
                              .arg(ATitulo.NumeroDocumento(), ATitulo.NossoNumero()));
    TStringList lMensagem;
    lMensagem.AddStrings(ATitulo.Mensagem());
    b.AdicionarMensagensPadroes(ATitulo, lMensagem);
    const TDOZuCedente &c = b.Cedente();
    const TDOZuSacado &s = ATitulo.Sacado();
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    const bool lAvalista = !a.NomeAvalista().isEmpty();
    const QString lEspecie = ATitulo.EspecieMod().trimmed().isEmpty() ? QStringLiteral("R$") : ATitulo.EspecieMod();
    const auto Linhas = [](const TStringList &l) {
        QStringList r;
        for (int i = 0; i < l.Count(); ++i)
            r << l[i];
        return r.join(u'\n');
    };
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
        // The services layout writes its total in the operator's locale.
        FormatFloat(QStringLiteral(",0.00"), ATitulo.ValorDocumento().ToDouble()),
        ATitulo.UsoBanco(),
        Linhas(lMensagem),
        Linhas(lBanco.OrientacoesBanco()),
        s.NomeSacado(),
        FormatarCNPJouCPF(s.CNPJCPF()),
        Endereco(s.Logradouro(), s.Numero(), s.Complemento(), s.Bairro(), s.Cidade(), s.UF(), s.CEP()),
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
        c.Logradouro() + u' ' + c.NumeroRes() + u' ' + c.Complemento() + QStringLiteral("  CEP: ") + c.CEP() +
            QStringLiteral(",  ") + c.Bairro() + QStringLiteral(", ") + c.Cidade() + u' ' + c.UF(),
        // Banco do Brasil's receipt-on-top slip writes the modality as a whole number.
        lBanco.Numero() == 1 && !c.Modalidade().trimmed().isEmpty()
            ? ATitulo.Carteira() + u'/' + QString::number(c.Modalidade().trimmed().toInt())
            : ATitulo.Carteira(),
        ATitulo.ValorDocumento() > Currency() ? Valor(ATitulo.ValorDocumento().ToDouble()) : QString(),
    };
    static_assert(std::size(lValores) == std::size(kCampos));
    FRegistros->Append();
    for (size_t i = 0; i < std::size(kCampos); ++i)
        FRegistros->Fields()[int(i)]->SetAsString(lValores[i]);
    FRegistros->FieldByName(QStringLiteral("Indice"))->SetAsInteger(AIndice);
    FRegistros->FieldByName(QStringLiteral("NumeroBanco"))->SetAsInteger(lBanco.Numero());
    FRegistros->FieldByName(QStringLiteral("Verso"))->SetAsBoolean(ATitulo.Verso());
    FRegistros->Post();
}

QByteArray TDOZuBoletoFCFortesFr::Logo(int ANumeroBanco)
{
    auto it = FLogos.find(ANumeroBanco);
    if (it != FLogos.end())
        return *it;
    QImage lImagem;
    FFC.CarregaLogo(lImagem, ANumeroBanco);
    QByteArray lBytes;
    if (!lImagem.isNull()) {
        QBuffer lBuffer(&lBytes);
        lBuffer.open(QIODevice::WriteOnly);
        lImagem.save(&lBuffer, "PNG");
    }
    return *FLogos.insert(ANumeroBanco, lBytes);
}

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
        if (!it.Visivel())
            return;
        if (auto *lImagem = dynamic_cast<TRelImagem *>(&it); lImagem && n.contains(QLatin1String("Logo"))) {
            lImagem->BeforePrint = [this](TRelItem *s) {
                static_cast<TRelImagem *>(s)->SetDados(
                    Logo(FRegistros->FieldByName(QStringLiteral("NumeroBanco"))->AsInteger()));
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
    // The detailed invoice's back page, for the titles that ask for it.
    for (int g = 0; g < FRelatorio->Corpo().QuantidadeGrupos(); ++g)
        FRelatorio->Corpo().Grupo(g).Rodape().BeforePrint = [this](TRelBanda *s) {
            s->SetVisivel(FRegistros->FieldByName(QStringLiteral("Verso"))->AsBoolean());
        };
}

std::shared_ptr<TRelDocumento> TDOZuBoletoFCFortesFr::Preparar()
{
    FRegistros->First();
    auto lDoc = TRelGerador(*FRelatorio).Gerar();
    if (!lDoc || lDoc->QuantidadePaginas() == 0)
        throw EDOZuBoleto(QStringLiteral("O boleto não pôde ser preparado: o relatório não gerou páginas."));
    return lDoc;
}
