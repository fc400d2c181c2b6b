/*
 * Holds the folder and file settings of a fiscal-document component and builds the folders its
 * documents are stored in. GetPath does the main work: it starts from a base folder, appends parts
 * in the order kept in a list and creates the result; the two download methods prepare a base and
 * hand it over. Empty main paths are filled from the application's folder when first read, if the
 * settings have an owner, and the value is then stored. Reading and writing the ini file use the
 * section named by the settings and do nothing when that name is empty.
 */
#include "DOZuDFeArquivosConf.h"
#include "TPZ_String.h"

#include "DOZuDFeConfiguracoes.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "TIniFile.h"
#include "dznConversao.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QChar kSeparador = QLatin1Char('/');

// A part must stay one folder name, or a literal or model name coming with a document
// could climb out of the base folder or start a new absolute path.
void ValidarParte(const QString &AParte)
{
    // Only the whole names "." and ".." are refused, so "a..b" passes. Both slashes are refused
    // whatever the platform. An empty part passes and AdicionarPasta deals with it.
    if (AParte == QLatin1String(".") || AParte == QLatin1String("..") || AParte.contains(QLatin1Char('/')) ||
        AParte.contains(QLatin1Char('\\')) || AParte.contains(QChar(0)))
        throw EDOZuDFeException(QStringLiteral("Nome de pasta inválido: \"%1\"").arg(AParte));
}

void AdicionarPasta(QString &APath, const QString &AParte)
{
    ValidarParte(AParte);
    // Without a base the part would become a folder relative to the current directory, so this is
    // an error.
    if (APath.isEmpty() && !AParte.isEmpty())
        throw EDOZuDFeException(QStringLiteral("Pasta para salvar os arquivos não informada"));
    // "/docs" and "2024" give "/docs/2024", and so does "/docs/". An empty part adds no folder, at
    // most the closing slash.
    if (!APath.isEmpty() && !APath.endsWith(kSeparador))
        APath += kSeparador;
    APath += AParte;
}

void CriarPasta(const QString &APath)
{
    // An empty path is accepted and creates nothing. Otherwise mkpath also creates the missing
    // parent folders.
    if (APath.isEmpty() || QDir(APath).exists())
        return;
    if (!QDir().mkpath(APath))
        throw EDOZuDFeException(QStringLiteral("Não foi possível criar a pasta: ") + APath);
}

QString DoisDigitos(int AValor) { return QStringLiteral("%1").arg(AValor, 2, 10, QLatin1Char('0')); }

} // namespace

// ---------------------------------------------------------------- small types

QString TOrdenacaoPathItem::GetDisplayName() const
{
    switch (FItem) {
    case opNenhum:
        return QStringLiteral("(nenhum)");
    case opCNPJ:
        return QStringLiteral("CNPJ");
    case opModelo:
        return QStringLiteral("Modelo");
    case opData:
        return QStringLiteral("Data");
    case opLiteral:
        return QStringLiteral("Literal");
    case opIE:
        break;
    }
    return QString();
}

TOrdenacaoPathItem &TOrdenacaoPath::Add()
{
    // The list owns each item through a pointer, so the reference returned stays valid when later
    // items make the vector grow.
    FItems.push_back(std::make_unique<TOrdenacaoPathItem>());
    return *FItems.back();
}

void TDownloadConf::Assign(const TDownloadConf &ASource)
{
    FPathDownload = ASource.FPathDownload;
    FSepararPorNome = ASource.FSepararPorNome;
}

// ---------------------------------------------------------------- TArquivosConf

TArquivosConf::TArquivosConf(TConfiguracoes *AConfiguracoes) : FConfiguracoes(AConfiguracoes) {}

TArquivosConf::~TArquivosConf() = default;

QString TArquivosConf::PastaAplicacao() const
{
    QString r = QCoreApplication::applicationDirPath();
    // The check avoids a double slash when the program lies in a root folder, whose path already
    // ends in one.
    if (!r.endsWith(kSeparador))
        r += kSeparador;
    return r;
}

QString TArquivosConf::PathSalvar()
{
    // The getter stores the default it works out, so later reads give the same folder. Without
    // settings or an owner the path stays empty.
    if (FPathSalvar.isEmpty() && FConfiguracoes && FConfiguracoes->Owner())
        FPathSalvar = PastaAplicacao() + QStringLiteral("Docs");
    FPathSalvar = FPathSalvar.trimmed();
    // A path that is not empty leaves here trimmed and with a closing slash: " /dados " becomes
    // "/dados/". The folder itself is not created.
    if (!FPathSalvar.isEmpty() && !FPathSalvar.endsWith(kSeparador))
        FPathSalvar += kSeparador;
    return FPathSalvar;
}

QString TArquivosConf::PathSchemas()
{
    if (FPathSchemas.isEmpty() && FConfiguracoes && FConfiguracoes->Owner())
        FPathSchemas = PastaAplicacao() + QStringLiteral("Schemas");
    FPathSchemas = FPathSchemas.trimmed();
    // LocalizarSchema joins folder and file name directly and depends on this slash.
    if (!FPathSchemas.isEmpty() && !FPathSchemas.endsWith(kSeparador))
        FPathSchemas += kSeparador;
    return FPathSchemas;
}

QString TArquivosConf::IniServicos()
{
    // The name is worked out from ResourceName once and then kept; a later change of that name has
    // no effect until the field is emptied.
    if (FIniServicos.isEmpty() && FConfiguracoes && FConfiguracoes->Owner())
        FIniServicos = PastaAplicacao() + FConfiguracoes->WebServices().ResourceName() + QStringLiteral(".ini");
    return FIniServicos;
}

void TArquivosConf::SetIniServicos(const QString &AValue)
{
    if (AValue != FIniServicos)
        FIniServicos = AValue;
}

void TArquivosConf::SetSepararPorMes(bool AValue)
{
    FSepararPorMes = AValue;
    // Keeps the rule that separating by day implies separating by month, since GetPath places the
    // day folder inside the month's. Turning the month off therefore turns the day off.
    if (!AValue)
        FSepararPorDia = false;
}

void TArquivosConf::SetSepararPorDia(bool AValue)
{
    FSepararPorDia = AValue;
    // The other half of the rule: turning the day on turns the month on. Turning it off leaves the
    // month as it is.
    if (AValue)
        FSepararPorMes = true;
}

void TArquivosConf::Assign(TArquivosConf &DeArquivosConf)
{
    // Reads through the source's getters, so its empty paths are filled first and the copy
    // receives actual folders. That is why the source is not const.
    FPathSalvar = DeArquivosConf.PathSalvar();
    FPathSchemas = DeArquivosConf.PathSchemas();
    SetIniServicos(DeArquivosConf.IniServicos());
    FSalvar = DeArquivosConf.FSalvar;
    FAdicionarLiteral = DeArquivosConf.FAdicionarLiteral;
    FSepararPorCNPJ = DeArquivosConf.FSepararPorCNPJ;
    FSepararPorIE = DeArquivosConf.FSepararPorIE;
    FSepararPorModelo = DeArquivosConf.FSepararPorModelo;
    SetSepararPorMes(DeArquivosConf.FSepararPorMes);
    SetSepararPorDia(DeArquivosConf.FSepararPorDia);
    SetSepararPorAno(DeArquivosConf.FSepararPorAno);
    FDownloadDFe.Assign(DeArquivosConf.FDownloadDFe);
    // The order is rebuilt item by item, because items held by unique_ptr cannot be copied with
    // the list. An order already taken by the source passes to the copy; an empty one lets the
    // copy choose its own in GetPath.
    FOrdenacaoPath.Clear();
    for (int i = 0; i < DeArquivosConf.FOrdenacaoPath.Count(); ++i)
        FOrdenacaoPath.Add().SetItem(DeArquivosConf.FOrdenacaoPath.Items(i).Item());
}

void TArquivosConf::GravarIni(TCustomIniFile &AIni)
{
    // FConfiguracoes must be set here, unlike in the path getters, which test it.
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    auto bool01 = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    // Written through the getters, so a path never set is stored as its default folder. The order
    // of the path parts is not written.
    AIni.WriteString(s, QStringLiteral("PathSalvar"), PathSalvar());
    AIni.WriteString(s, QStringLiteral("PathSchemas"), PathSchemas());
    AIni.WriteString(s, QStringLiteral("IniServicos"), IniServicos());
    AIni.WriteString(s, QStringLiteral("SalvarArq"), bool01(FSalvar));
    AIni.WriteString(s, QStringLiteral("AdicionarLiteral"), bool01(FAdicionarLiteral));
    AIni.WriteString(s, QStringLiteral("SepararPorCNPJ"), bool01(FSepararPorCNPJ));
    AIni.WriteString(s, QStringLiteral("SepararPorIE"), bool01(FSepararPorIE));
    AIni.WriteString(s, QStringLiteral("SepararPorModelo"), bool01(FSepararPorModelo));
    AIni.WriteString(s, QStringLiteral("SepararPorAno"), bool01(FSepararPorAno));
    AIni.WriteString(s, QStringLiteral("SepararPorMes"), bool01(FSepararPorMes));
    AIni.WriteString(s, QStringLiteral("SepararPorDia"), bool01(FSepararPorDia));
    AIni.WriteString(s, QStringLiteral("Download.PathDownload"), FDownloadDFe.PathDownload());
    AIni.WriteString(s, QStringLiteral("Download.SepararPorNome"), bool01(FDownloadDFe.SepararPorNome()));
}

void TArquivosConf::LerIni(const TCustomIniFile &AIni)
{
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    // The current value serves as default for each key, so a missing key changes nothing beyond
    // filling an empty path with its default.
    FPathSalvar = AIni.ReadString(s, QStringLiteral("PathSalvar"), PathSalvar());
    FPathSchemas = AIni.ReadString(s, QStringLiteral("PathSchemas"), PathSchemas());
    SetIniServicos(AIni.ReadString(s, QStringLiteral("IniServicos"), IniServicos()));
    FSalvar = AIni.ReadBool(s, QStringLiteral("SalvarArq"), FSalvar);
    FAdicionarLiteral = AIni.ReadBool(s, QStringLiteral("AdicionarLiteral"), FAdicionarLiteral);
    FSepararPorCNPJ = AIni.ReadBool(s, QStringLiteral("SepararPorCNPJ"), FSepararPorCNPJ);
    FSepararPorIE = AIni.ReadBool(s, QStringLiteral("SepararPorIE"), FSepararPorIE);
    FSepararPorModelo = AIni.ReadBool(s, QStringLiteral("SepararPorModelo"), FSepararPorModelo);
    SetSepararPorAno(AIni.ReadBool(s, QStringLiteral("SepararPorAno"), FSepararPorAno));
    // Month before day decides a contradictory file: with month 0 and day 1, the first call clears
    // both and the second turns both on. The other way round both would end up off.
    SetSepararPorMes(AIni.ReadBool(s, QStringLiteral("SepararPorMes"), FSepararPorMes));
    SetSepararPorDia(AIni.ReadBool(s, QStringLiteral("SepararPorDia"), FSepararPorDia));
    FDownloadDFe.SetPathDownload(
        AIni.ReadString(s, QStringLiteral("Download.PathDownload"), FDownloadDFe.PathDownload()));
    FDownloadDFe.SetSepararPorNome(
        AIni.ReadBool(s, QStringLiteral("Download.SepararPorNome"), FDownloadDFe.SepararPorNome()));
}

QString TArquivosConf::GetPath(const QString &APath, const QString &ALiteral, const QString &CNPJ,
                               const QString &IE, TDateTime Data, const QString &ModeloDescr)
{
    // With base "/docs", year, month and literal switched on, 5 March 2024 and "NFe", the result
    // is "/docs/2024/03/NFe".
    QString dir = APath.isEmpty() ? PathSalvar() : APath;

    // Filled once: later changes of the options keep the order already taken.
    if (FOrdenacaoPath.Count() == 0) {
        // With every option off the list stays empty and is tried again at the next call.
        if (FSepararPorCNPJ)
            FOrdenacaoPath.Add().SetItem(opCNPJ);
        if (FSepararPorIE)
            FOrdenacaoPath.Add().SetItem(opIE);
        if (FSepararPorModelo)
            FOrdenacaoPath.Add().SetItem(opModelo);
        if (FSepararPorAno || FSepararPorMes || FSepararPorDia)
            FOrdenacaoPath.Add().SetItem(opData);
        if (FAdicionarLiteral)
            FOrdenacaoPath.Add().SetItem(opLiteral);
    }

    // May be null; the fallbacks to the certificate and to the owner's model name are then
    // skipped.
    TDOZuDFeDono *dono = FConfiguracoes ? FConfiguracoes->Owner() : nullptr;
    for (int i = 0; i < FOrdenacaoPath.Count(); ++i) {
        switch (FOrdenacaoPath.Items(i).Item()) {
        case opCNPJ: {
            QString cnpj = TPZ_String::GetNumbersAndLetters(CNPJ).toUpper();
            if (cnpj.isEmpty() && dono && dono->SSL()) {
                // A folder name is no reason to fail: with no certificate at hand the
                // part is simply left out.
                try {
                    cnpj = TPZ_String::GetNumbersAndLetters(dono->SSL()->CertCNPJ()).toUpper();
                } catch (const Exception &) {
                    cnpj.clear();
                }
            }
            if (!cnpj.isEmpty())
                AdicionarPasta(dir, cnpj);
            break;
        }
        case opIE: {
            const QString ie = TPZ_String::GetNumber(IE);
            // An empty value leaves the part out; nothing is looked up in its place.
            if (!ie.isEmpty())
                AdicionarPasta(dir, ie);
            break;
        }
        case opModelo: {
            // The caller's description wins over the owner's model name. The download methods pass
            // none and so get the owner's; if that is empty too, no folder is added.
            const QString modelo = (!ModeloDescr.isEmpty() || !dono) ? ModeloDescr : dono->GetNomeModeloDFe();
            AdicionarPasta(dir, modelo);
            break;
        }
        case opData: {
            // A date of 0 means none was given, and the current one is used.
            const TDateTime d = Data == 0 ? Now() : Data;
            int ano = 0, mes = 0, dia = 0;
            DecodeDate(d, ano, mes, dia);
            // These switches are read at each call, not frozen with the order. On 5 March 2024 the
            // year alone gives "2024", year, month and day give "2024/03/05".
            if (FSepararPorAno)
                AdicionarPasta(dir, QString::number(ano).rightJustified(4, QLatin1Char('0')));
            if (FSepararPorMes) {
                if (FSepararPorAno)
                    AdicionarPasta(dir, DoisDigitos(mes));
                else
                    AdicionarPasta(dir, QString::number(ano).rightJustified(4, QLatin1Char('0')) + DoisDigitos(mes));
                if (FSepararPorDia)
                    AdicionarPasta(dir, DoisDigitos(dia));
            }
            break;
        }
        case opLiteral:
            // A base passed in as "/x/Down" does not become "/x/Down/Down".
            if (!ALiteral.isEmpty() && !dir.endsWith(ALiteral))
                AdicionarPasta(dir, ALiteral);
            break;
        case opNenhum:
            break;
        }
    }

    // The folder exists when the path is returned, or an exception was thrown. After a part that
    // is not empty the path has no closing slash, so whoever adds a file name must supply it.
    CriarPasta(dir);
    return dir;
}

QString TArquivosConf::GetPathDownload(const QString &xNome, const QString &CNPJ, const QString &IE,
                                       TDateTime Data)
{
    // The fallback is stored, so a later change of PathSalvar does not move the downloads.
    if (FDownloadDFe.PathDownload().isEmpty())
        FDownloadDFe.SetPathDownload(PathSalvar());
    QString base = FDownloadDFe.PathDownload();
    // The name's folder comes directly under the base, ahead of the parts GetPath adds.
    if (FDownloadDFe.SepararPorNome() && !xNome.isEmpty())
        AdicionarPasta(base, TPZ_String::GetNumbersAndLetters(xNome));
    // "Down" takes effect only if the literal is among the ordered parts.
    return GetPath(base, QStringLiteral("Down"), CNPJ, IE, Data, QString());
}

QString TArquivosConf::GetPathDownloadEvento(TDOZuTipoEvento tipoEvento, const QString &xNome, const QString &CNPJ,
                                             const QString &IE, TDateTime Data)
{
    if (FDownloadDFe.PathDownload().isEmpty())
        FDownloadDFe.SetPathDownload(PathSalvar());
    QString base = FDownloadDFe.PathDownload();
    if (FDownloadDFe.SepararPorNome() && !xNome.isEmpty())
        AdicionarPasta(base, TPZ_String::GetNumbersAndLetters(xNome));
    QString dir = GetPath(base, QStringLiteral("Evento"), CNPJ, IE, Data, QString());
    // The event's folder goes below everything GetPath built; with the default order, where the
    // literal comes last, that is inside "Evento".
    if (FAdicionarLiteral)
        AdicionarPasta(dir, PcnTipoEventoParaNome(tipoEvento));
    // GetPath has created only its own folder, so the one for the event still has to be made.
    CriarPasta(dir);
    return dir;
}
