/*
 * Runs the boleto component's main jobs: printing, writing remittance files, reading return files
 * and calling the bank's web service. Bank-specific work goes to the TDOZuBanco it owns, and
 * printing goes to an attached component. The title list is shared: a remittance is built from it
 * and a return empties and refills it. The layout kind chooses between 240 and 400 records when
 * writing and is set from the file when reading. Printing, remittances and sending first check the
 * assignor's required fields, and file work holds the clock still until it ends.
 */
#include "boleto/TDOZuBoleto.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


#include "SysUtils.h"
#include "Windows1252.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/cnab/TArquivoRemessaCnab.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "boleto/cnab/TTextoCnab.h"

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// GetTipoCobranca searches these pairs by number. Several numbers may lead to one member, as 8, 33
// and 353 do, but a number repeated in the table would only ever reach its first entry.
struct TBancoPorNumero {
    int Numero;
    TDOZuTipoCobranca Tipo;
};

// FEBRABAN number to the member that serves it; 637 and 643 go by portfolio.
constexpr TBancoPorNumero kBancosPorNumero[] = {
    {1, cobBancoDoBrasil},       {3, cobBancoDaAmazonia},     {4, cobBancoDoNordeste},   {8, cobSantander},
    {21, cobBanestes},           {25, cobBancoAlfa},          {33, cobSantander},        {41, cobBanrisul},
    {47, cobBanese},             {70, cobBRB},                {77, cobBancoInter},       {84, cobUniprimeNortePR},
    {85, cobBancoCECRED},        {89, cobBancoCredisan},      {91, cobUnicredRS},        {97, cobCrediSIS},
    {99, cobUniprime},           {104, cobCaixaEconomica},    {107, cobBancoBocomBBM},   {133, cobBancoCresol},
    {136, cobUnicredES},         {174, cobBancoPefisa},       {208, cobBTGPactual},      {212, cobBancoOriginal},
    {218, cobBS2},               {224, cobBancoFibra},        {237, cobBradesco},        {246, cobBancoABCBrasil},
    {274, cobMoneyPlus},         {310, cobBancoVortx},        {322, cobBancoSulcredi},   {329, cobBancoQITechSCD},
    {336, cobBancoC6},           {341, cobItau},              {353, cobSantander},       {389, cobBancoMercantil},
    {399, cobHSBC},              {403, cobBancoCora},         {422, cobBancoSafra},      {457, cobBancoUY3},
    {461, cobBancoAsaas},        {604, cobBancoIndustrialBrasil}, {633, cobBancoRendimento}, {655, cobBancoVotorantim},
    {707, cobDaycoval},          {745, cobCitiBank},          {748, cobSicred},          {756, cobBancoob},
};

// The bank class gathers record problems into a list only while a remittance is built.
struct TColetaProblemas {
    TDOZuBancoClass &Banco;
    // The bank keeps the address of the list, so the list must be declared before this object and
    // outlive it.
    TColetaProblemas(TDOZuBancoClass &ABanco, TProblemasCnab &AProblemas) : Banco(ABanco)
    {
        Banco.SetProblemasRemessa(&AProblemas);
    }
    // Runs on an exception as well, so the bank is never left with the address of a list that is
    // gone.
    ~TColetaProblemas() { Banco.SetProblemasRemessa(nullptr); }
};

// The occurrence kinds whose names start with APrefixo, in declaration order, with their texts.
template <typename TLista>
TLista OcorrenciasDoPrefixo(QLatin1StringView APrefixo)
{
    // Counting from 0 and casting needs the enumeration's values to run from 0 without gaps. An
    // occurrence joins a list by its name alone, so renaming a member can move it in or out.
    TLista lLista;
    for (int i = 0; i < EnumCount<TDOZuTipoOcorrencia>(); ++i) {
        const auto lTipo = TDOZuTipoOcorrencia(i);
        if (EnumName(lTipo).startsWith(APrefixo))
            lLista.append({lTipo, DescricaoTipoOcorrencia(lTipo)});
    }
    return lLista;
}

}  // namespace

// Cleaning the path removes doubled separators and resolves "..", so the folder may be given with
// or without a final slash.
QString CaminhoNaPasta(const QString &APasta, const QString &ANome)
{
    return QDir::toNativeSeparators(QDir::cleanPath(APasta + u'/' + ANome));
}

TDOZuBoleto::TDOZuBoleto(TComponent *AOwner) : TComponent(AOwner)
{
    FBanco = std::make_unique<TDOZuBanco>(this);
    FCedente = std::make_unique<TDOZuCedente>(this);
    FConfiguracoes = std::make_unique<DOZuBoleto::TConfiguracoes>();
}

TDOZuBoleto::~TDOZuBoleto()
{
    // The print component is told first, while this object is still complete, so that it does not
    // keep pointing to it.
    if (FDOZuBoletoFC)
        FDOZuBoletoFC->EsquecerBoleto(this);
    DestroyComponents();
    // Titles first: they read the facade while they go.
    FListadeBoletos.Clear();
    FCedente.reset();
    FBanco.reset();
    FConfiguracoes.reset();
    FListaConsultaRetornoWeb.Clear();
}

void TDOZuBoleto::SetBanco(std::unique_ptr<TDOZuBanco> AValue)
{
    // A null is ignored, so the component keeps the bank it has and the rest of the code can use
    // FBanco without testing it.
    if (!AValue || AValue.get() == FBanco.get())
        return;
    // A bank works on the component it was created for. One made for another component would read
    // that one's assignor and titles, so it is refused.
    if (AValue->DOZuBoleto() != this)
        throw EDOZuBoleto(QStringLiteral("O banco informado pertence a outro componente de boleto"));
    FBanco = std::move(AValue);
}

// The list takes the new title; the pointer returned is borrowed and must not be used after the
// list is cleared.
TDOZuTitulo *TDOZuBoleto::CriarTituloNaLista()
{
    return FListadeBoletos.GetObject(FListadeBoletos.Add(new TDOZuTitulo(this)));
}

TDOZuBoletoRetornoWS *TDOZuBoleto::CriarRetornoWebNaLista()
{
    return FListaConsultaRetornoWeb.GetObject(FListaConsultaRetornoWeb.Add(new TDOZuBoletoRetornoWS));
}

// Stops at the first missing field, so a user with several gaps sees them one at a time, in this
// order.
void TDOZuBoleto::ChecarDadosObrigatorios()
{
    EhObrigatorioNomeBeneficiario();
    EhObrigatorioConta();
    EhObrigatorioContaDV();
    EhObrigatorioAgencia();
    EhObrigatorioAgenciaDV();
}

// These forward to the class of the current bank, so the checks follow a change of bank.
void TDOZuBoleto::EhObrigatorioNomeBeneficiario() { FBanco->BancoClass().EhObrigatorioNomeBeneficiario(); }
void TDOZuBoleto::EhObrigatorioConta() { FBanco->BancoClass().EhObrigatorioConta(); }
void TDOZuBoleto::EhObrigatorioContaDV() { FBanco->BancoClass().EhObrigatorioContaDV(); }
void TDOZuBoleto::EhObrigatorioAgencia() { FBanco->BancoClass().EhObrigatorioAgencia(); }
void TDOZuBoleto::EhObrigatorioAgenciaDV() { FBanco->BancoClass().EhObrigatorioAgenciaDV(); }
void TDOZuBoleto::NaoPermiteFiltroWSNenhum() { FBanco->BancoClass().NaoPermiteFiltroWSNenhum(); }

void TDOZuBoleto::SetDOZuBoletoFC(TDOZuBoletoFCClass *AValue)
{
    if (FDOZuBoletoFC.data() == AValue)
        return;
    TDOZuBoletoFCClass *lAnterior = FDOZuBoletoFC.data();
    // The new value is stored before either print component is called. If one of them calls back
    // into this setter, the test at the top finds the value already in place and the two setters
    // do not go round forever. The former component is released only if it still points here.
    FDOZuBoletoFC = AValue;
    if (lAnterior && lAnterior->DOZuBoleto() == this)
        lAnterior->SetDOZuBoleto(nullptr);
    if (AValue && AValue->DOZuBoleto() != this)
        AValue->SetDOZuBoleto(this);
}

// The printing methods call this first, so a missing print component is reported ahead of any
// missing data.
TDOZuBoletoFCClass &TDOZuBoleto::ExigirImpressao() const
{
    if (!FDOZuBoletoFC)
        throw EDOZuBoleto(QStringLiteral("Nenhum componente \"DOZuBoletoFC\" associado"));
    return *FDOZuBoletoFC;
}

// Runs an action with the print component set to a single title and then puts the former index
// back, whether the action returns or throws. Without that, a later print of the whole list would
// still be held to one title.
template <typename TAcao>
auto TDOZuBoleto::ComIndice(int AIndice, TAcao AAcao)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    const int lAnterior = lFC.IndiceImprimirIndividual();
    struct TRestaurar {
        // A QPointer turns null if the print component is destroyed during the action, and the
        // restore is then skipped.
        QPointer<TDOZuBoletoFCClass> FC;
        int Indice;
        ~TRestaurar()
        {
            if (FC)
                FC->SetIndiceImprimirIndividual(Indice);
        }
    } lRestaurar{&lFC, lAnterior};
    lFC.SetIndiceImprimirIndividual(AIndice);
    return AAcao(lFC);
}

void TDOZuBoleto::Imprimir()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    // Number 0 means that no bank has been chosen.
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    lFC.Imprimir();
}

void TDOZuBoleto::Imprimir(int AIndice)
{
    ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    // The index is passed on as given; its range is not tested here.
    ComIndice(AIndice, [](TDOZuBoletoFCClass &AFC) { AFC.Imprimir(); });
}

void TDOZuBoleto::Imprimir(QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    lFC.Imprimir(AStream);
}

void TDOZuBoleto::Imprimir(int AIndice, QIODevice *AStream)
{
    ExigirImpressao();
    if (FBanco->Numero() == 0)
        throw EDOZuBoleto(QStringLiteral("Banco não definido, impossivel listar boleto"));
    ChecarDadosObrigatorios();
    ComIndice(AIndice, [AStream](TDOZuBoletoFCClass &AFC) { AFC.Imprimir(AStream); });
}

QString TDOZuBoleto::GerarPDF()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    return lFC.GerarPDF();
}

QString TDOZuBoleto::GerarPDF(int AIndex)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    // The index travels as an argument here, so the print component's own index needs no saving
    // and restoring.
    return lFC.GerarPDF(AIndex);
}

void TDOZuBoleto::GerarPDF(QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarPDF(AStream);
}

void TDOZuBoleto::GerarPDF(int AIndex, QIODevice *AStream)
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarPDF(AIndex, AStream);
}

void TDOZuBoleto::GerarHTML()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarHTML();
}

void TDOZuBoleto::GerarJPG()
{
    TDOZuBoletoFCClass &lFC = ExigirImpressao();
    ChecarDadosObrigatorios();
    lFC.GerarJPG();
}

// --- CNAB files

QByteArray TDOZuBoleto::MontarRemessa(int ANumeroRemessa)
{
    // One remittance is one moment: its header and records share the date and time, and the
    // clock is asked once instead of once a record.
    const TDateTime lAgora = Agora();
    // Holds the clock by reference and its former function by copy. The copy is made before the
    // clock is replaced below, and the destructor puts it back on an exception too, so the
    // component cannot be left with a stopped clock.
    struct TRestaurarRelogio {
        std::function<TDateTime()> &Relogio;
        std::function<TDateTime()> Anterior;
        ~TRestaurarRelogio() { Relogio = std::move(Anterior); }
    } lRelogio{Agora, Agora};
    Agora = [lAgora] { return lAgora; };

    TDOZuBancoClass &lBanco = FBanco->BancoClass();
    TProblemasCnab lProblemas;
    TArquivoRemessaCnab lArquivo(FLayoutRemessa == c240 ? 240 : 400, FRemoveAcentosArqRemessa, FListadeBoletos.Count());
    TStringList &lLinhas = lArquivo.Linhas();
    {
        // While this object lives the bank adds its record problems to the list. The block ends
        // before the list is examined, so the bank is already detached when the exception is
        // thrown.
        TColetaProblemas lColeta(lBanco, lProblemas);
        if (FLayoutRemessa == c240) {
            // The 240 methods return their text and it is added here, whereas the 400 methods
            // below receive the list and add to it themselves.
            lLinhas.Add(FBanco->GerarRegistroHeader240(ANumeroRemessa));
            for (int i = 0; i < FListadeBoletos.Count(); ++i) {
                lLinhas.Add(FBanco->GerarRegistroTransacao240(*FListadeBoletos.GetObject(i)));
                lArquivo.Estreitar();
            }
            // The trailer comes last because it is given the lines built so far, header and titles
            // included.
            lLinhas.Add(FBanco->GerarRegistroTrailler240(lLinhas));
        } else {
            FBanco->GerarRegistroHeader400(ANumeroRemessa, lLinhas);
            for (int i = 0; i < FListadeBoletos.Count(); ++i) {
                FBanco->GerarRegistroTransacao400(*FListadeBoletos.GetObject(i), lLinhas);
                lArquivo.Estreitar();
            }
            FBanco->GerarRegistroTrailler400(lLinhas);
        }
        // The trailer was added after the last call in the loop, so one more call is needed to
        // take it in.
        lArquivo.Estreitar();
    }
    // One exception carries the problems of all the titles, and no bytes are returned while there
    // is any, so a partly wrong remittance never reaches the caller.
    if (!lProblemas.Vazio())
        throw EDOZuBoleto(lProblemas.Texto(QStringLiteral("Remessa não gerada. Corrija os dados abaixo:")));
    return lArquivo.Bytes();
}

// Writes the records to the stream and returns the name a file of them would have; no file is
// created under that name. The name is worked out before the records are built, so a day with no
// free name left fails early.
QString TDOZuBoleto::GerarRemessaStream(int NumeroRemessa, QIODevice *Stream)
{
    if (FListadeBoletos.IsEmpty())
        throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    // A name set by the caller is dropped for this bank, so the branch below always computes one.
    if (FBanco->Numero() == 77) {
        // Inter's files are named from the remittance number alone.
        FNumeroArquivo = NumeroRemessa;
        FNomeArqRemessa.clear();
    }
    const QString lNome = FNomeArqRemessa.isEmpty() ? FBanco->CalcularNomeArquivoRemessa()
                                                    : CaminhoNaPasta(FDirArqRemessa, FNomeArqRemessa);
    const QByteArray lBytes = MontarRemessa(NumeroRemessa);
    // A short write counts as a failure, since a cut remittance is of no use to the bank.
    if (!Stream || Stream->write(lBytes) != lBytes.size())
        throw EDOZuBoleto(QStringLiteral("Erro ao gravar a remessa: %1")
                              .arg(Stream ? Stream->errorString() : QStringLiteral("nenhum destino")));
    return lNome;
}

QString TDOZuBoleto::GerarRemessa(int NumeroRemessa)
{
    if (FListadeBoletos.IsEmpty())
        throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    // The result of mkpath is not looked at here: the test that follows asks whether the folder
    // exists and so catches a failed creation.
    if (!QDir(FDirArqRemessa).exists() && !FDirArqRemessa.isEmpty())
        QDir().mkpath(FDirArqRemessa);
    if (FDirArqRemessa.isEmpty() || !QDir(FDirArqRemessa).exists())
        throw EDOZuBoleto(QStringLiteral("Diretório inválido:") + kQuebra + FDirArqRemessa);

    // The whole remittance is built in memory first. A title with bad data then throws before any
    // file has been created or replaced.
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    const bool lNomeDoChamador = !FNomeArqRemessa.isEmpty();
    QString lNome = GerarRemessaStream(NumeroRemessa, &lBuffer);
    if (lNome.isEmpty())
        return lNome;
    const QByteArray &lBytes = lBuffer.data();

    if (lNomeDoChamador) {
        // The caller's name replaces its file, whole or not at all.
        QSaveFile lArquivo(lNome);
        if (!lArquivo.open(QIODevice::WriteOnly) || lArquivo.write(lBytes) != lBytes.size() || !lArquivo.commit())
            throw EDOZuBoleto(QStringLiteral("Erro ao gravar o arquivo de remessa %1: %2").arg(lNome, lArquivo.errorString()));
        return lNome;
    }
    // A computed name is taken by creating the file: another station writing the same day's
    // sequence gets the next name instead of overwriting this one.
    for (int lTentativa = 0; lTentativa < 100; ++lTentativa) {
        // NewOnly makes creation fail if the file exists. If two stations both work out
        // "cb050301.rem", one creates it and the other goes round again and gets "cb050302.rem".
        // The loop gives up after 100 tries.
        QFile lArquivo(lNome);
        if (lArquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The flush brings out a full disk while it can still be reported. The partial file is
            // removed so that it neither passes for a remittance nor uses up its name.
            if (lArquivo.write(lBytes) != lBytes.size() || !lArquivo.flush()) {
                // The text is copied first because closing and removing the file reset its error.
                const QString lErro = lArquivo.errorString();
                lArquivo.close();
                lArquivo.remove();
                throw EDOZuBoleto(QStringLiteral("Erro ao gravar o arquivo de remessa %1: %2").arg(lNome, lErro));
            }
            return lNome;
        }
        // Creation failed though there is no such file, for example for lack of rights. Another
        // name in the same folder would not help, so it stops here.
        if (!lArquivo.exists())
            throw EDOZuBoleto(QStringLiteral("Erro ao criar o arquivo de remessa %1: %2").arg(lNome, lArquivo.errorString()));
        const QString lProximo = FBanco->CalcularNomeArquivoRemessa();
        // The same name again means the calculation does not move past an existing file, and
        // further tries would only repeat it.
        if (lProximo == lNome)
            throw EDOZuBoleto(QStringLiteral("O arquivo de remessa %1 já existe").arg(lNome));
        lNome = lProximo;
    }
    throw EDOZuBoleto(QStringLiteral("Não foi possível reservar um nome de arquivo de remessa em %1").arg(FDirArqRemessa));
}

void TDOZuBoleto::LerRetorno(QIODevice *AStream)
{
    // One read is one moment: the titles it creates share their processing date, and the
    // clock is asked once instead of once a title.
    const TDateTime lAgora = Agora();
    // Works as in MontarRemessa: the former clock comes back however the read ends.
    struct TRestaurarRelogio {
        std::function<TDateTime()> &Relogio;
        std::function<TDateTime()> Anterior;
        ~TRestaurarRelogio() { Relogio = std::move(Anterior); }
    } lRelogio{Agora, Agora};
    Agora = [lAgora] { return lAgora; };

    // The list is emptied before the source is even opened, so a read that fails leaves no titles
    // from an earlier file to be taken for new ones.
    FListadeBoletos.Clear();
    QString lCaminho;
    // A buffer is read where it lies, a file a block at a time: lines are decoded once each,
    // and a return runs to tens of megabytes. Past the readers' limit nothing is read.
    QFile lArquivo;
    QByteArray lBytes;
    TStringList lLinhas;
    if (AStream) {
        lCaminho = QStringLiteral("Stream de Retorno");
        // A buffer's bytes are taken whole, whatever its current position.
        const auto *lBuffer = qobject_cast<QBuffer *>(AStream);
        if (lBuffer && lBuffer->isReadable()) {
            lBytes = lBuffer->data();
        } else {
            // Other devices are read from their start. Their size is tested ahead of reading only
            // when they are not sequential, as a sequential one cannot tell its full size.
            AStream->seek(0);
            if (!AStream->isSequential() && AStream->size() > kMaiorArquivoRetornoCnab)
                throw EDOZuBoleto(MensagemRetornoCnabGrandeDemais(AStream->size()));
            // One byte more than the limit is asked for, so an oversized sequential source shows
            // up in the size test further down and is not silently cut.
            lBytes = AStream->read(kMaiorArquivoRetornoCnab + 1);
        }
    } else {
        if (FNomeArqRetorno.isEmpty())
            throw EDOZuBoleto(QStringLiteral("NomeArqRetorno deve ser informado."));
        // The name is tried as it stands first, so a full path works; only if nothing is found
        // there is it looked for in the return folder.
        lCaminho = QFileInfo::exists(FNomeArqRetorno) ? FNomeArqRetorno : CaminhoNaPasta(FDirArqRetorno, FNomeArqRetorno);
        lArquivo.setFileName(lCaminho);
        if (!QFileInfo::exists(lCaminho))
            throw EDOZuBoleto(QStringLiteral("Arquivo não encontrado:") + kQuebra + lCaminho);
        if (!lArquivo.open(QIODevice::ReadOnly))
            throw EDOZuBoleto(QStringLiteral("Erro ao ler o arquivo %1: %2").arg(lCaminho, lArquivo.errorString()));
        const qint64 lTamanhoArquivo = lArquivo.size();
        if (lTamanhoArquivo > kMaiorArquivoRetornoCnab)
            throw EDOZuBoleto(MensagemRetornoCnabGrandeDemais(lTamanhoArquivo));
        // A byte-order mark (a rare UTF-8 or UTF-16 file) has the file decoded whole.
        const QByteArray lInicio = lArquivo.peek(3);
        // peek leaves the bytes in the file, so either way of reading still starts at the
        // beginning.
        if (lInicio.startsWith("\xEF\xBB\xBF") || lInicio.startsWith("\xFF\xFE") || lInicio.startsWith("\xFE\xFF"))
            lBytes = lArquivo.readAll();
        else
            lLinhas.AddStrings(LinhasRetornoCnab(lArquivo));
    }

    if (lBytes.size() > kMaiorArquivoRetornoCnab)
        throw EDOZuBoleto(MensagemRetornoCnabGrandeDemais(lBytes.size()));
    // Empty here when the file was already read in blocks straight into the lines.
    if (!lBytes.isEmpty())
        CarregarLinhasRetornoCnab(lBytes, lLinhas);
    if (lLinhas.Count() == 0)
        throw EDOZuBoleto(QStringLiteral("O Arquivo de Retorno (") + lCaminho + u')' + kQuebra +
                          QStringLiteral("está vazio.") + kQuebra + QStringLiteral(" Não há dados para processar"));
    qsizetype lTamanho = lLinhas.Strings(0).size();
    // The first line's width decides the layout. Any width other than 240 or 400 gets one more
    // attempt at splitting the lines, and the width is measured again if that succeeds.
    if (lTamanho != 240 && lTamanho != 400 && RelerLinhasRetornoCnab(lLinhas))
        lTamanho = lLinhas.Strings(0).size();

    const QString lPrimeira = lLinhas.Strings(0);
    QString lBanco;
    if (lTamanho == 240) {
        // Index 142 is position 143 of the file header, which must hold "2" in a return. In this
        // layout the bank number is in the first three positions.
        if (lPrimeira.mid(142, 1) != QLatin1StringView("2"))
            throw EDOZuBoleto(lCaminho + kQuebra +
                              QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB240 válido."));
        lBanco = lPrimeira.left(3);
        // The layout kind changes to that of the file and stays so after the read, so a later
        // remittance uses it too. The bank's position methods depend on it during the read.
        FLayoutRemessa = c240;
    } else if (lTamanho == 400) {
        if (!lPrimeira.startsWith(QLatin1StringView("02RETORNO")))
            throw EDOZuBoleto(lCaminho + kQuebra +
                              QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB400 válido."));
        // Index 76 is position 77: the bank number takes positions 77 to 79 of a 400 header.
        lBanco = lPrimeira.mid(76, 3);
        FLayoutRemessa = c400;
    } else {
        throw EDOZuBoleto(lCaminho + kQuebra +
                          QStringLiteral("Não é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha "
                                         "inesperado."));
    }

    const auto lTresDigitos = [](int ANumero) { return QString::number(ANumero).rightJustified(3, u'0'); };
    // Numbers are padded to compare as text with the file, so bank 1 becomes "001". A file from
    // the bank's correspondent is accepted as well.
    if (lBanco != lTresDigitos(FBanco->Numero()) && lBanco != lTresDigitos(FBanco->NumeroCorrespondente())) {
        if (!FLeCedenteRetorno)
            throw EDOZuBoleto(QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
        // The portfolio only matters to the banks that GetTipoCobranca tells apart by it. For 637
        // it comes from positions 83 to 85 of the first detail line.
        QString lCarteira = QStringLiteral("0");
        if (lBanco == QLatin1StringView("637") && lLinhas.Count() > 1)
            lCarteira = lLinhas.Strings(1).mid(82, 3);
        // A bank number that cannot be read becomes 0, which is not in the table, so it ends in
        // the invalid bank error.
        FBanco->SetTipoCobranca(GetTipoCobranca(StrToIntDef(lBanco, 0), lCarteira));
    }

    // Called while the clock is still held, so the titles created by the bank share one moment.
    if (FLayoutRemessa == c240)
        FBanco->LerRetorno240(lLinhas);
    else
        FBanco->LerRetorno400(lLinhas);
}

// --- bank web service

std::unique_ptr<TBoletoWSInterface> TDOZuBoleto::CriarBoletoWS()
{
    // A factory that is not set and one that returns null for this bank end in the same error, so
    // callers receive a usable service or an exception. The caller owns the service.
    std::unique_ptr<TBoletoWSInterface> lWS = FabricaBoletoWS ? FabricaBoletoWS(*this) : nullptr;
    if (!lWS)
        throw EDOZuBoleto(QStringLiteral("Nenhum serviço web de boleto disponível para o banco %1").arg(FBanco->Nome()));
    return lWS;
}

bool TDOZuBoleto::Enviar()
{
    // A query may go out with no titles in the list; the other operations need at least one.
    if (FConfiguracoes->WebService().Operacao() != tpConsulta && FListadeBoletos.IsEmpty())
        throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    ChecarDadosObrigatorios();
    // Declared outside the try block because the handler below still asks the service for the
    // bank's answer. It is created before the earlier answers are cleared, so they remain if no
    // service is available.
    const std::unique_ptr<TBoletoWSInterface> lWS = CriarBoletoWS();
    FListaConsultaRetornoWeb.Clear();
    try {
        return lWS->Enviar();
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // the answer's own fault, already said with its field
    } catch (const Exception &E) {
        const TRetornoBancoWS *lRetorno = lWS->RetornoBanco();
        // Code 0 with a blank message means the bank gave no reason, so the local exception's text
        // is used. Otherwise the bank's code and message replace it.
        if (!lRetorno || (lRetorno->CodRetorno() == 0 && lRetorno->Msg().trimmed().isEmpty()))
            throw EDOZuBoleto(QStringLiteral("Erro: ") + E.Message());
        throw EDOZuBoleto(QStringLiteral("Erro: ") + QString::number(lRetorno->CodRetorno()) + kQuebra +
                          lRetorno->Msg() + kQuebra);
    }
}

bool TDOZuBoleto::GerarTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken)
{
    // Cleared first so that a failed call does not leave an older token in the caller's variable.
    AToken.clear();
    return CriarBoletoWS()->NovoTokenAutenticacao(AToken, AValidadeToken);
}

// --- occurrences, bank numbers, due-date factors

TDOZuOcorrenciasRemessa TDOZuBoleto::GetOcorrenciasRemessa() const
{
    return OcorrenciasDoPrefixo<TDOZuOcorrenciasRemessa>(QLatin1StringView("toRemessa"));
}

TDOZuOcorrenciasRetorno TDOZuBoleto::GetOcorrenciasRetorno() const
{
    return OcorrenciasDoPrefixo<TDOZuOcorrenciasRetorno>(QLatin1StringView("toRetorno"));
}

TDOZuTipoCobranca TDOZuBoleto::GetTipoCobranca(int NumeroBanco, const QString &Carteira)
{
    // For 637, portfolio 109 gives cobBancoSofisaItau, 121 gives cobBancoSofisa and any other
    // number cobBancoSofisaSantander. The portfolio is converted only for 637 and 643; for those
    // two, a text that is not a number throws.
    if (NumeroBanco == 637) {
        switch (StrToInt(Carteira)) {
        case 109: return cobBancoSofisaItau;
        case 121: return cobBancoSofisa;
        default: return cobBancoSofisaSantander;
        }
    }
    if (NumeroBanco == 643)
        return StrToInt(Carteira) == 9 ? cobBancoPineBradesco : cobBancoPine;
    for (const TBancoPorNumero &b : kBancosPorNumero)
        if (b.Numero == NumeroBanco)
            return b.Tipo;
    throw EDOZuBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.") + kQuebra +
                      QStringLiteral("Número do Banco inválido: ") + QString::number(NumeroBanco));
}

TDateTime TDOZuBoleto::CalcularVencimentoBoletoFatorParaData(quint32 AFatorVencimento, bool AReset22Fev2025)
{
    // Factor 0 stands for no due date and gives the zero date.
    if (AFatorVencimento == 0)
        return 0;
    // The older count adds the factor to 7 October 1997: factor 1000 is 3 July 2000 and 9999 is 21
    // February 2025.
    if (!AReset22Fev2025)
        return EncodeDate(1997, 10, 7) + double(AFatorVencimento);
    // After the restart, factor 1000 is 22 February 2025 and 1001 the day after. The factor is
    // made signed before the subtraction, so 999 gives 21 February 2025 and does not wrap round to
    // a huge number.
    return EncodeDate(2025, 2, 22) + double(qint32(AFatorVencimento) - 1000);
}
