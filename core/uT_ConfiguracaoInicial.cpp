#include "uT_ConfiguracaoInicial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "FormatSettings.h"
#include "StrUtils.h"
#include "TDadosGerais.h"
#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "uT_Constante.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "enums/TErroInternoMsg.h"

QList<TCfcDatabase> BasesDados;
qint32 BaseDefault = 0;
QString PastaImagens;

namespace {

// A larger count would only allocate default entries until memory runs out.
constexpr int kMaximoBases = 9999;

QString NomeSecaoBase(int pNumero)
{
    return QStringLiteral("BASE_") + QString::number(pNumero).rightJustified(2, QLatin1Char('0'));
}

// Only an upper-case "S" is yes.
bool LerSimNao(const TCustomIniFile &pIni, const QString &pSecao, const QString &pChave)
{
    return pIni.ReadString(pSecao, pChave, QStringLiteral("N")) == QLatin1String("S");
}

// Decimal places are 16-bit: a value outside that range is as malformed as text.
qint16 LerInteiro16(const TCustomIniFile &pIni, const QString &pSecao, const QString &pChave, qint16 pDefault)
{
    const int lValor = pIni.ReadInteger(pSecao, pChave, pDefault);
    return (lValor < -32768 || lValor > 32767) ? pDefault : qint16(lValor);
}

// A password that cannot be deciphered (no key installed, a damaged text) reads as
// empty, the result a damaged AES-256 text gives; the start-up goes on to the login.
// Nothing of the failure is logged: its text could carry the secret.
template <typename Funcao>
QString DecifrarOuVazio(Funcao pDecifrar)
{
    try {
        return pDecifrar();
    } catch (const std::exception &) {
        return QString();
    }
}

QString LerSenha(const TCustomIniFile &pIni, const QString &pSecao)
{
    const QString lAES256 = Trim(pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO_AES"), QString()));
    if (!lAES256.isEmpty())
        return DecifrarOuVazio([&] {
            return TPZ_Criptografia::DescriptografarAES256(lAES256, GetChaveOcultaCredenciais());
        });
    const QString lAES = Trim(pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO"), QString()));
    if (!lAES.isEmpty())
        return DecifrarOuVazio([&] { return TPZ_Criptografia::DesCriptografarAES(lAES, GetChaveOcultaConfigIni()); });
    // The default applies only when the key is absent: "FIREBIRD_OPCAO=" means an empty password.
    if (pIni.ValueExists(pSecao, QStringLiteral("FIREBIRD_OPCAO")))
        return pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_OPCAO"), QString());
    return DecifrarOuVazio([] { return GetChaveOcultaBaseDados(); });
}

TCfcDatabase LerBase(const TCustomIniFile &pIni, const QString &pSecao)
{
    TCfcDatabase lBase;
    lBase.EmpresaDefaultId = pIni.ReadInteger(pSecao, QStringLiteral("EMPRESA_DEFAULT"), 0);
    lBase.Porta = pIni.ReadInteger(pSecao, QStringLiteral("FIREBIRD_PORTA"), 3050);
    lBase.Senha = LerSenha(pIni, pSecao);
    lBase.Alias = pIni.ReadString(pSecao, QStringLiteral("DADOS_ALIAS"), QString());
    lBase.IP = pIni.ReadString(pSecao, QStringLiteral("DADOS_IP"), QString());
    lBase.Path = pIni.ReadString(pSecao, QStringLiteral("DADOS_PATH"), QString());
    // An embedded database may sit in the operator's home ("~/..."), so one start-up
    // file serves every user; a server's path is the server's and stays as written.
    if (lBase.IP.trimmed().isEmpty() && lBase.Path.startsWith(QLatin1String("~/")))
        lBase.Path = QDir::homePath() + lBase.Path.mid(1);
    lBase.CEPIP = pIni.ReadString(pSecao, QStringLiteral("CEP_IP"), QString());
    lBase.CEPPath = pIni.ReadString(pSecao, QStringLiteral("CEP_PATH"), QString());
    lBase.BackupPath = pIni.ReadString(pSecao, QStringLiteral("BACKUP_PATH"), QString());
    lBase.TerminalPath = pIni.ReadString(pSecao, QStringLiteral("TERMINAL_PATH"), QString());
    return lBase;
}

struct TOuvintesLoadIni {
    QMap<int, TabsSimpleEvent> Ouvintes;  // ids grow, so the map keeps registration order
    int ProximoId = 1;
};

TOuvintesLoadIni &Ouvintes()
{
    static TOuvintesLoadIni lOuvintes;
    return lOuvintes;
}

}  // namespace

void CarregarConfiguracaoInicial()
{
    CarregarConfiguracaoInicial(QCoreApplication::applicationDirPath());
}

void CarregarConfiguracaoInicial(const QString &pPastaExecutavel)
{
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");

    const QString lArquivo = QDir(pPastaExecutavel).filePath(QStringLiteral("Zelnar.ini"));
    const QFileInfo lInfo(lArquivo);
    if (!lInfo.exists() || lInfo.isDir())
        throw TExceptionErroInterno(QStringLiteral("Arquivo de configuração não localizado!"));
    if (!DadosGerais)
        throw TExceptionErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);

    const TMemIniFile lIni(lArquivo);
    const QString lGeral = QStringLiteral("GERAL");

    const int lQtdeBase = lIni.ReadInteger(lGeral, QStringLiteral("QTDE_BASE"), 1);
    BaseDefault = lIni.ReadInteger(lGeral, QStringLiteral("BASE_DEFAULT"), 0);
    DadosGerais->SetEmpresaID(lIni.ReadInteger(lGeral, QStringLiteral("EMPRESA_DEFAULT"), 0));
    PastaImagens = lIni.ReadString(lGeral, QStringLiteral("IMG_PATH"), QString());
    DadosGerais->SetCasasDecimaisControleInterno(0);
    DadosGerais->SetSistemaMFE(LerSimNao(lIni, lGeral, QStringLiteral("SISTEMA_MFE")));
    DadosGerais->SetCertificadoPATH(lIni.ReadString(lGeral, QStringLiteral("CERTIFICADO_PATH"), QString()));
    DadosGerais->SetCertificadoPASS(lIni.ReadString(lGeral, QStringLiteral("CERTIFICADO_PASS"), QString()));
    DadosGerais->SetLoginTipoIni(lIni.ReadInteger(lGeral, QStringLiteral("LOGIN_TIPO"), 0));
    DadosGerais->SetHomologacaoPix(LerSimNao(lIni, lGeral, QStringLiteral("HOMOLOGACAO_PIX")));
    DadosGerais->SetHomologacaoBoleto(LerSimNao(lIni, lGeral, QStringLiteral("HOMOLOGACAO_BOLETO")));
    DadosGerais->SetGeraLogBoleto(LerSimNao(lIni, lGeral, QStringLiteral("LOG_BOLETO")));
    DadosGerais->SetHomologacaoAPIUtil(LerSimNao(lIni, lGeral, QStringLiteral("HOMOLOGACAO_APIUTIL")));
    DadosGerais->SetHomologacaoTEFZelnar(lIni.ReadInteger(lGeral, QStringLiteral("HOMOLOGACAO_TEFZELNAR"), 0));
    DadosGerais->SetCasasDecimaisIPI(LerInteiro16(lIni, lGeral, QStringLiteral("CASAS_DECIMAIS_IPI"), 2));

    if (lQtdeBase < 0 || lQtdeBase > kMaximoBases)
        throw ERangeError(QStringLiteral("QTDE_BASE fora do intervalo de 0 a %1: %2").arg(kMaximoBases).arg(lQtdeBase));
    QList<TCfcDatabase> lBases;
    lBases.reserve(lQtdeBase);
    for (int i = 0; i < lQtdeBase; ++i)
        lBases.append(LerBase(lIni, NomeSecaoBase(i + 1)));
    BasesDados = lBases;

    DadosGerais->SetGeralCasasDecimais(2);
    MascaraValor = QStringLiteral(",0.") + StringOfChar(QLatin1Char('0'), 2);

    TEventoLoadIni::Disparar();
}

int TEventoLoadIni::Adicionar(TabsSimpleEvent pOuvinte)
{
    const int lId = Ouvintes().ProximoId++;
    Ouvintes().Ouvintes.insert(lId, std::move(pOuvinte));
    return lId;
}

void TEventoLoadIni::Remover(int pId)
{
    Ouvintes().Ouvintes.remove(pId);
}

void TEventoLoadIni::Disparar()
{
    // A copy: a listener may register or remove others while the event runs.
    const QList<TabsSimpleEvent> lOuvintes = Ouvintes().Ouvintes.values();
    for (const TabsSimpleEvent &lOuvinte : lOuvintes) {
        if (lOuvinte)
            lOuvinte();
    }
}

QString SecaoBaseDados(int pNumero)
{
    return NomeSecaoBase(pNumero);
}

TCfcDatabase LerSecaoBaseDados(const TCustomIniFile &pIni, const QString &pSecao)
{
    return LerBase(pIni, pSecao);
}
