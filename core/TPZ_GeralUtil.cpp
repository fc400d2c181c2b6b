// General utilities of TPZ_Geral: processes, fixed-width fields, EAN-13,
// tracking links, spreadsheet export, colour shades, list look-ups and the
// tax-reform switches.
#include <array>
#include "TPZ_Geral.h"

#include "Exception.h"
#include "IDataSetAcesso.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "TPZ_Versao.h"
#include "TPZ_String.h"
#include "Windows1252.h"
#include "uT_TipoComumException.h"
#include "TPZ_Sistema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <xlsxwriter.h>

#include <atomic>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

// ---- processes ----

struct TProcessoProc {
    qint64 Pid = 0;
    QString Executavel;  // file name without folder
    uid_t Dono = 0;
    bool DonoLido = false;
};

QString NomeExecutavel(const QByteArray &pPastaProc)
{
    char destino[4096];
    const ssize_t n = ::readlink((pPastaProc + "/exe").constData(), destino, sizeof(destino) - 1);
    if (n > 0) {
        QString caminho = QString::fromLocal8Bit(destino, n);
        if (caminho.endsWith(QLatin1String(" (deleted)")))
            caminho.chop(10);
        return QFileInfo(caminho).fileName();
    }
    // Another user's process hides its exe link; its command line does not.
    QFile cmdline(QString::fromLocal8Bit(pPastaProc + "/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray argv0 = cmdline.readAll().split('\0').value(0);
        if (!argv0.isEmpty())
            return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
    }
    QFile comm(QString::fromLocal8Bit(pPastaProc + "/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

// The running processes in pid order; false when /proc cannot be read.
bool ListarProcessos(QList<TProcessoProc> &pLista)
{
    DIR *dir = ::opendir("/proc");
    if (!dir)
        return false;
    while (dirent *entrada = ::readdir(dir)) {
        bool ok = false;
        const qint64 pid = QByteArray(entrada->d_name).toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        const QByteArray pasta = QByteArray("/proc/") + entrada->d_name;
        TProcessoProc p;
        p.Pid = pid;
        p.Executavel = NomeExecutavel(pasta);
        struct stat st {};
        if (::stat(pasta.constData(), &st) == 0) {
            p.Dono = st.st_uid;
            p.DonoLido = true;
        }
        pLista.append(p);
    }
    ::closedir(dir);
    std::sort(pLista.begin(), pLista.end(), [](const auto &a, const auto &b) { return a.Pid < b.Pid; });
    return true;
}

QString NomeUsuario(uid_t pUid)
{
    passwd pw {};
    passwd *resultado = nullptr;
    QByteArray buffer(1024, '\0');
    // Grown while the system says it is too small.
    while (::getpwuid_r(pUid, &pw, buffer.data(), buffer.size(), &resultado) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return resultado ? QString::fromLocal8Bit(pw.pw_name) : QString();
}

// ---- fixed-width fields ----

bool CaracterPermitido(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return true;
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    static const QString kOutros = QStringLiteral(" `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    return kOutros.contains(c);
}

QChar Substituto(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 192 && u <= 196) return QLatin1Char('A');
    if (u == 199) return QLatin1Char('C');
    if (u >= 200 && u <= 203) return QLatin1Char('E');
    if (u >= 204 && u <= 207) return QLatin1Char('I');
    if (u == 209) return QLatin1Char('N');
    if (u >= 210 && u <= 214) return QLatin1Char('O');
    if (u >= 217 && u <= 220) return QLatin1Char('U');
    return QLatin1Char(' ');
}

struct TCampoPreparado {
    QString Texto;
    QString Enchimento;  // the pad, already built
};

TCampoPreparado PrepararCampo(const QString &pTexto, int pTamanho, QChar pChar)
{
    const ushort f = pChar.unicode();
    const bool fillOk = (f >= '0' && f <= '9') || (f >= 'A' && f <= 'Z') || (f >= 'a' && f <= 'z');
    const QChar fill = fillOk ? pChar : QLatin1Char(' ');

    QString texto = Trim(AnsiUpperCase(pTexto));
    for (QChar &c : texto)
        if (!CaracterPermitido(c))
            c = Substituto(c);
    const int pad = std::max(0, pTamanho - int(texto.size()));
    return {texto, QString(pad, fill)};
}

// ---- colours ----

// Default RGB of the system colour indices, as a fresh Windows install paints them.
constexpr TColor kCoresSistema[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

TColor RGBCor(int r, int g, int b)
{
    return TColor(quint32(std::clamp(r, 0, 255)) | (quint32(std::clamp(g, 0, 255)) << 8)
                  | (quint32(std::clamp(b, 0, 255)) << 16));
}

float LimitarPercentual(float pPercentual)
{
    return std::clamp(pPercentual / 100.0f, 0.0f, 1.0f);
}

TAlphaColor MontarAlpha(TAlphaColor pBase, qint64 r, qint64 g, qint64 b)
{
    return (pBase & 0xFF000000u) | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}

// ---- settings of the unit ----

QMutex gMutexConfig;
QString gEnderecoAcompanhamento = QStringLiteral("http://acompanhamento.zelnar.com.br");
TPZ_Geral::TEscolherArquivoPlanilha gDialogoPlanilha;
std::function<TPZ_Geral::TAmbientesFiscais()> gAmbientesFiscais;
std::atomic<bool> gManipulandoCampos{false};

// Taken while static objects are built, which happens on the main thread.
const Qt::HANDLE kThreadPrincipal = QThread::currentThreadId();

QString Acompanhamento(const QString &pCIEmpresa, const QString &pPedidoID, const QString &pCaminho)
{
    const QString parte1 =
        TPZ_Geral::Formatar(Copy(pCIEmpresa, 21, 4) + Copy(pCIEmpresa, 1, 4), 8, false, QLatin1Char('0'));
    const QString parte2 = TPZ_Geral::Formatar(pPedidoID, 12, false, QLatin1Char('0'));
    const QByteArray base64 = ToWindows1252(parte1 + parte2).toBase64();
    // Form-field encoding: only letters and digits can occur besides + / =.
    QString chave;
    for (const char c : base64) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            chave += QLatin1Char(c);
        else
            chave += QStringLiteral("%%1").arg(int(quint8(c)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return TPZ_Geral::EnderecoAcompanhamento() + pCaminho + chave;
}

// The products that offer the dashboard-style interface.
// The editions that may use the dashboard-2 screens, by their position in the
// edition table.
constexpr int kPosicoesDashboard2[] = {0, 5, 1, 4, 11, 13, 30, 3, 45, 7, 59, 61};
constexpr auto kProdutosDashboard2 = [] {
    std::array<TTipoModuloSistemaTipo, std::size(kPosicoesDashboard2)> lTipos{};
    for (std::size_t i = 0; i < lTipos.size(); ++i)
        lTipos[i] = static_cast<TTipoModuloSistemaTipo>(kPosicoesDashboard2[i]);
    return lTipos;
}();

// The workbook is freed on every path, as the spreadsheet program is quit in every case.
struct TWorkbook {
    lxw_workbook *Ptr = nullptr;
    ~TWorkbook()
    {
        if (Ptr)
            workbook_close(Ptr);
    }
    lxw_error Fechar()
    {
        const lxw_error erro = workbook_close(Ptr);
        Ptr = nullptr;
        return erro;
    }
};

[[noreturn]] void ErroPlanilha(const QString &pCausa)
{
    throw TExceptionErroInterno(QStringLiteral("Erro ao gerar planilha!\rErro: ") + pCausa);
}

void CheckLxw(lxw_error pErro)
{
    if (pErro != LXW_NO_ERROR)
        throw Exception(QString::fromUtf8(lxw_strerror(pErro)));
}

}  // namespace

// ---------------------------------------------------------------- processes

bool TPZ_Geral::ExecutarEsperar(const QString &pComando, quint16 WindowState, const QString &pDiretorioPadrao)
{
    Q_UNUSED(WindowState);  // console programs have no window to show here
    const QStringList partes = QProcess::splitCommand(pComando);
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!partes.isEmpty()) {
        processo.setProgram(partes.first());
        processo.setArguments(partes.mid(1));
    }
    if (!pDiretorioPadrao.isEmpty())
        processo.setWorkingDirectory(pDiretorioPadrao);
    if (!partes.isEmpty())
        processo.start();
    if (partes.isEmpty() || !processo.waitForStarted(-1))
        throw TExceptionErroInterno(QStringLiteral("Erro ao tentar executar um programa externo!"));
    processo.waitForFinished(-1);
    return true;
}

qint64 TPZ_Geral::findProcess(const QString &pProcessName)
{
    QList<TProcessoProc> lista;
    if (!ListarProcessos(lista))
        return -1;
    for (const auto &p : lista)
        if (p.Executavel == pProcessName)
            return p.Pid;
    return 0;
}

int TPZ_Geral::countProcess(const QString &pProcessName)
{
    QList<TProcessoProc> lista;
    if (!ListarProcessos(lista))
        return -1;
    return int(std::count_if(lista.begin(), lista.end(),
                             [&](const auto &p) { return p.Executavel == pProcessName; }));
}

int TPZ_Geral::CountProcessForCurrentUser(const QString &pProcessName)
{
    QList<TProcessoProc> lista;
    if (!ListarProcessos(lista))
        return -1;
    const QString atual = NomeUsuario(::geteuid()).trimmed();
    int total = 0;
    for (const auto &p : lista) {
        if (p.Executavel != pProcessName || !p.DonoLido)
            continue;
        const QString dono = NomeUsuario(p.Dono).trimmed();
        if (!dono.isEmpty() && dono == atual)
            ++total;
    }
    return total;
}

bool TPZ_Geral::ForceForegroundWindow(QWindow *hwnd)
{
    if (!hwnd)
        return false;
    if (hwnd->windowStates() & Qt::WindowMinimized)
        hwnd->showNormal();
    if (hwnd->isActive())
        return true;
    hwnd->raise();
    hwnd->requestActivate();
    QCoreApplication::processEvents();
    return hwnd->isActive();
}

// --------------------------------------------------------- fixed-width text

QString TPZ_Geral::Formatar(const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita,
                            QChar CaracterAcrescentar)
{
    const auto campo = PrepararCampo(Texto, TamanhoDesejado, CaracterAcrescentar);
    const QString resultado = AcrescentarADireita ? LeftStr(campo.Texto, TamanhoDesejado) + campo.Enchimento
                                                  : campo.Enchimento + RightStr(campo.Texto, TamanhoDesejado);
    return AnsiUpperCase(resultado);
}

QString TPZ_Geral::GetCampoFormatado(const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita,
                                     QChar pCharAcres)
{
    const auto campo = PrepararCampo(pTexto, pTamanhoDesejado, pCharAcres);
    // Keeps the tail on the right as well: callers rely on this difference.
    const QString resultado = pAcresDireita ? RightStr(campo.Texto, pTamanhoDesejado) + campo.Enchimento
                                            : campo.Enchimento + RightStr(campo.Texto, pTamanhoDesejado);
    return AnsiUpperCase(resultado);
}

// ------------------------------------------------------ EAN-13 and tracking

QString TPZ_Geral::GerarEan13(const QString &pCodigo)
{
    int soma = 0;
    for (int i = 1; i <= 12; ++i) {
        const QString digito = Copy(pCodigo, i, 1);
        if (digito.size() != 1 || digito[0] < QLatin1Char('0') || digito[0] > QLatin1Char('9'))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digito));
        soma += (digito[0].unicode() - '0') * (i % 2 == 0 ? 3 : 1);
    }
    const int resto = soma % 10;
    return pCodigo + QString::number(resto == 0 ? 0 : 10 - resto);
}

QString TPZ_Geral::GerarLinkAcompanhamento(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return Acompanhamento(pCIEmpresa, pPedidoID, QStringLiteral("/?key="));
}

QString TPZ_Geral::GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, const QString &pPedidoID)
{
    return Acompanhamento(pCIEmpresa, pPedidoID, QStringLiteral("/os/?key="));
}

QString TPZ_Geral::EnderecoAcompanhamento()
{
    QMutexLocker trava(&gMutexConfig);
    return gEnderecoAcompanhamento;
}

void TPZ_Geral::SetEnderecoAcompanhamento(const QString &pEndereco)
{
    QMutexLocker trava(&gMutexConfig);
    gEnderecoAcompanhamento = pEndereco;
}

// -------------------------------------------------------------- spreadsheet

void TPZ_Geral::GerarPlanilha(IDataSetAcesso &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
                              const TEscolherArquivoPlanilha &pEscolherArquivo)
{
    QTemporaryDir pasta(TPZ_Sistema::GetTempDir() + QStringLiteral("planilha-XXXXXX"));
    const QString temporario = pasta.filePath(QStringLiteral("planilha.xlsx"));
    TWorkbook livro;
    if (pasta.isValid())
        livro.Ptr = workbook_new(QFile::encodeName(temporario).constData());
    if (!livro.Ptr)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral(
            "Erro ao gerar relatório: Excel não foi encontrado, verifique se o mesmo está instalado!"));

    const QByteArray nome = pNomePlanilha.toUtf8();
    if (const lxw_error erro = workbook_validate_sheet_name(livro.Ptr, nome.constData()); erro != LXW_NO_ERROR)
        ErroPlanilha(QString::fromUtf8(lxw_strerror(erro)));
    lxw_worksheet *folha = workbook_add_worksheet(livro.Ptr, nome.constData());
    if (!folha)
        ErroPlanilha(QStringLiteral("Nome de planilha inválido: ") + pNomePlanilha);

    // Widths for the auto-fit of A1:AQ1000, from the longest text of each column.
    constexpr int kColunasAjuste = 43;
    constexpr int kLinhasAjuste = 1000;
    int larguras[kColunasAjuste] = {};
    const auto medir = [&](int pLinha, int pColuna, const QString &pTexto) {
        if (pLinha < kLinhasAjuste && pColuna < kColunasAjuste)
            larguras[pColuna] = std::max(larguras[pColuna], int(pTexto.size()));
    };

    for (int c = 0; c < pTitulos.size(); ++c) {
        CheckLxw(worksheet_write_string(folha, 0, lxw_col_t(c), pTitulos[c].toUtf8().constData(), nullptr));
        medir(0, c, pTitulos[c]);
    }

    pDataSet.Last();
    pDataSet.First();
    lxw_row_t linha = 1;
    while (!pDataSet.Eof()) {
        try {
            for (int c = 0; c < pDataSet.FieldCount(); ++c) {
                const QString valor = pDataSet.FieldAsString(c);
                CheckLxw(worksheet_write_string(folha, linha, lxw_col_t(c), valor.toUtf8().constData(), nullptr));
                medir(int(linha), c, valor);
            }
        } catch (const Exception &e) {
            ErroPlanilha(e.Message());
        } catch (const std::exception &e) {
            ErroPlanilha(QString::fromUtf8(e.what()));
        }
        ++linha;
        pDataSet.Next();
    }

    for (int c = 0; c < kColunasAjuste; ++c)
        if (larguras[c] > 0)
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::min(255, larguras[c] + 2), nullptr);

    const QString destino = pEscolherArquivo ? pEscolherArquivo(pNomePlanilha) : QString();
    const lxw_error erroGravar = livro.Fechar();
    if (destino.isEmpty())
        return;
    if (erroGravar != LXW_NO_ERROR)
        ErroPlanilha(QString::fromUtf8(lxw_strerror(erroGravar)));
    if (QFile::exists(destino) && !QFile::remove(destino))
        ErroPlanilha(QStringLiteral("Não foi possível substituir \"%1\".").arg(destino));
    if (!QFile::copy(temporario, destino))
        ErroPlanilha(QStringLiteral("Não foi possível gravar \"%1\".").arg(destino));
}

void TPZ_Geral::GerarPlanilha(IDataSetAcesso &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha)
{
    TEscolherArquivoPlanilha dialogo;
    {
        QMutexLocker trava(&gMutexConfig);
        dialogo = gDialogoPlanilha;
    }
    GerarPlanilha(pDataSet, pTitulos, pNomePlanilha, dialogo);
}

void TPZ_Geral::SetDialogoSalvarPlanilha(const TEscolherArquivoPlanilha &pDialogo)
{
    QMutexLocker trava(&gMutexConfig);
    gDialogoPlanilha = pDialogo;
}

// ------------------------------------------------------------------ colours

TColor TPZ_Geral::ColorToRGB(TColor pCor)
{
    if ((quint32(pCor) >> 24) == 0)
        return pCor;
    const quint32 indice = quint32(pCor) & 0xFF;
    return indice < std::size(kCoresSistema) ? kCoresSistema[indice] : 0;
}

TColor TPZ_Geral::EscureceCor(TColor BaseColor, int Adjust)
{
    const quint32 c = quint32(ColorToRGB(BaseColor));
    return RGBCor(int(c & 0xFF) - Adjust, int((c >> 8) & 0xFF) - Adjust, int((c >> 16) & 0xFF) - Adjust);
}

TColor TPZ_Geral::ClareiaCor(TColor BaseColor, int Adjust)
{
    const quint32 c = quint32(ColorToRGB(BaseColor));
    return RGBCor(int(c & 0xFF) + Adjust, int((c >> 8) & 0xFF) + Adjust, int((c >> 16) & 0xFF) + Adjust);
}

TAlphaColor TPZ_Geral::EscureceAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    const double p = LimitarPercentual(Percentual);
    const auto canal = [&](int pDesloc) { return Round(double((BaseColor >> pDesloc) & 0xFF) * (1.0 - p)); };
    return MontarAlpha(BaseColor, canal(16), canal(8), canal(0));
}

TAlphaColor TPZ_Geral::ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    const double p = LimitarPercentual(Percentual);
    const auto canal = [&](int pDesloc) {
        const double c = double((BaseColor >> pDesloc) & 0xFF);
        return Round(c + (255.0 - c) * p);
    };
    return MontarAlpha(BaseColor, canal(16), canal(8), canal(0));
}

TAlphaColor TPZ_Geral::ColorToAlphaColor(TColor BaseColor)
{
    const quint32 c = quint32(BaseColor);
    return MontarAlpha(0xFF000000u, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QImage TPZ_Geral::ConvertFmxBitmapToVclBitmap(const QImage &b)
{
    QImage destino(b.size(), QImage::Format_RGB32);
    if (b.isNull())
        return destino;
    destino.fill(Qt::black);
    const QImage origem = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < origem.height(); ++y) {
        const auto *de = reinterpret_cast<const QRgb *>(origem.constScanLine(y));
        auto *para = reinterpret_cast<QRgb *>(destino.scanLine(y));
        for (int x = 0; x < origem.width(); ++x)
            para[x] = qRgb(qRed(de[x]), qGreen(de[x]), qBlue(de[x]));
    }
    return destino;
}

// ----------------------------------------------------- tokens and look-ups

QString TPZ_Geral::GerarToken()
{
    QString token;
    for (int i = 0; i < 5; ++i) {
        const int v = int(TPZ_Numeric::GetRandom(34, 0));
        token += v < 10 ? QChar('0' + v) : QChar(v + 88);
    }
    return token;
}

quint32 TPZ_Geral::GetUniqueCardinal()
{
    const QDateTime agora = QDateTime::currentDateTime();
    const qint64 locais = (agora.toSecsSinceEpoch() + agora.offsetFromUtc()) * 1000 + agora.time().msec();
    return GetUniqueCardinal(locais, quint64(::gettid()), QRandomGenerator::global()->bounded(16u));
}

quint32 TPZ_Geral::GetUniqueCardinal(qint64 pMilissegundosLocais, quint64 pThreadId, quint32 pAleatorio)
{
    const quint64 tempo = quint64(pMilissegundosLocais) % (quint64(1) << 20);
    return quint32((tempo << 10) | (pThreadId << 4) | (pAleatorio & 0xF));
}

int TPZ_Geral::GetIndexOf(const QString &pValue, const QStringList &pArray)
{
    return int(pArray.indexOf(pValue));
}

int TPZ_Geral::GetIndexOf(int pValue, const QList<int> &pArray)
{
    return int(pArray.indexOf(pValue));
}

bool TPZ_Geral::Contains(int pValue, const QList<int> &pArray)
{
    return GetIndexOf(pValue, pArray) != -1;
}

int TPZ_Geral::GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray)
{
    for (const auto &r : pArray)
        if (r.Nome == pNomeValue)
            return r.ID;
    return -1;
}

int TPZ_Geral::GetIDOf(const QString &pNomeValue, std::span<const TRecordInformacoesVeiculos> pArray)
{
    for (std::size_t i = 0; i < pArray.size(); ++i)
        if (QString::fromUtf8(pArray[i].CODIGO) == pNomeValue)
            return int(i);
    return -1;
}

QString TPZ_Geral::GetNomeOf(int pIDValue, const QList<TRegistro> &pArray)
{
    for (const auto &r : pArray)
        if (r.ID == pIDValue)
            return r.Nome;
    return {};
}

void TPZ_Geral::SeparaArray(const QStringList &pChaveEntrada, QList<QStringList> &pChaveSaida,
                            const QString &pSeparador1, const QString &pSeparador2, const QString &pSeparador3)
{
    pChaveSaida.clear();
    const QString separadores[] = {pSeparador1, pSeparador2, pSeparador3};
    QStringList grupo;
    for (const QString &entrada : pChaveEntrada) {
        const QString valor = Trim(entrada);
        if (valor.isEmpty())
            continue;
        const bool separador = std::any_of(std::begin(separadores), std::end(separadores), [&](const QString &s) {
            return !s.isEmpty() && AnsiSameText(valor, s);
        });
        if (!separador) {
            grupo.append(valor);
            continue;
        }
        if (!grupo.isEmpty())
            pChaveSaida.append(grupo);
        grupo.clear();
    }
    if (!grupo.isEmpty())
        pChaveSaida.append(grupo);
}

// ----------------------------------------------------------------- platform

TAspectRatio TPZ_Geral::GetAspectRatio()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return TAspRt_4_3;
    QWindow *janela = QGuiApplication::focusWindow();
    if (!janela && !QGuiApplication::topLevelWindows().isEmpty())
        janela = QGuiApplication::topLevelWindows().first();
    QScreen *tela = janela && janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return TAspRt_4_3;
    return GetAspectRatio(tela->geometry().width(), tela->geometry().height());
}

TAspectRatio TPZ_Geral::GetAspectRatio(int pLargura, int pAltura)
{
    if (pAltura < 1)
        return TAspRt_4_3;
    return double(pLargura) / double(pAltura) >= 1.5 ? TAspRt_16_9 : TAspRt_4_3;
}

bool TPZ_Geral::Is64Bits()
{
    const QString arquitetura = QSysInfo::currentCpuArchitecture();
    return arquitetura == QLatin1String("x86_64") || arquitetura == QLatin1String("ia64");
}

bool TPZ_Geral::IsConsole()
{
    return ::isatty(STDIN_FILENO) == 1;
}

bool TPZ_Geral::SysWow64FolderExists()
{
    const QString windir = qEnvironmentVariable("windir");
    return !windir.isEmpty() && QFileInfo(QDir(windir).filePath(QStringLiteral("SysWOW64"))).isDir();
}

bool TPZ_Geral::IsMainThread()
{
    if (const QCoreApplication *app = QCoreApplication::instance())
        return QThread::currentThread() == app->thread();
    return QThread::currentThreadId() == kThreadPrincipal;
}

bool TPZ_Geral::ManipulandoCampos()
{
    return gManipulandoCampos.load();
}

void TPZ_Geral::SetManipulandoCampos(bool pValor)
{
    gManipulandoCampos.store(pValor);
}

// --------------------------------------------------------- tax reform

void TPZ_Geral::SetAmbientesFiscaisProvider(const std::function<TAmbientesFiscais()> &pProvider)
{
    QMutexLocker trava(&gMutexConfig);
    gAmbientesFiscais = pProvider;
}

namespace {
TPZ_Geral::TAmbientesFiscais AmbientesAtuais()
{
    std::function<TPZ_Geral::TAmbientesFiscais()> provedor;
    {
        QMutexLocker trava(&gMutexConfig);
        provedor = gAmbientesFiscais;
    }
    return provedor ? provedor() : TPZ_Geral::TAmbientesFiscais{};
}

bool AmbosEmHomologacao(TDateTime pAgora, const TPZ_Geral::TAmbientesFiscais &pAmbientes)
{
    return pAmbientes.NFCeHomologacao && pAmbientes.NFeHomologacao && pAgora >= EncodeDate(2025, 7, 1);
}
}  // namespace

bool TPZ_Geral::isEnabledRtc()
{
    return isEnabledRtc(Now(), AmbientesAtuais());
}

bool TPZ_Geral::isEnabledRtcNfe()
{
    return isEnabledRtcNfe(Now(), AmbientesAtuais(), QCoreApplication::applicationDirPath());
}

bool TPZ_Geral::isEnabledRtcNfe(TDateTime pAgora)
{
    return isEnabledRtcNfe(pAgora, AmbientesAtuais(), QCoreApplication::applicationDirPath());
}

bool TPZ_Geral::isEnabledRtc_fase2027()
{
    return isEnabledRtc_fase2027(Now());
}

bool TPZ_Geral::isEnabledRtc(TDateTime pAgora, const TAmbientesFiscais &pAmbientes)
{
    return AmbosEmHomologacao(pAgora, pAmbientes) || pAgora >= EncodeDate(2025, 11, 1);
}

bool TPZ_Geral::isEnabledRtcNfe(TDateTime pAgora, const TAmbientesFiscais &pAmbientes, const QString &pPastaExe)
{
    if (AmbosEmHomologacao(pAgora, pAmbientes) || pAgora >= EncodeDate(2026, 1, 1))
        return true;
    return QFileInfo::exists(QDir(pPastaExe).filePath(QStringLiteral("testeRTC.txt")));
}

bool TPZ_Geral::isEnabledRtc_fase2027(TDateTime pAgora)
{
    return pAgora >= EncodeDate(2027, 1, 1);
}

// ------------------------------------------------------------------- other

bool TPZ_Geral::SistemaCompativelDashboard2()
{
    return SistemaCompativelDashboard2(TPZ_Versao::GetCurrentVersionInformation().InternalName);
}

bool TPZ_Geral::SistemaCompativelDashboard2(const QString &pNomeInterno)
{
    const int produto = StrToInt(TPZ_String::GetNumber(pNomeInterno));
    return std::any_of(std::begin(kProdutosDashboard2), std::end(kProdutosDashboard2),
                       [&](TTipoModuloSistemaTipo p) { return TPZ_Versao::CodigoSistema(p) == produto; });
}

void TPZ_Geral::PrintPDF(const QString &AFileName, const QString &APrinterName)
{
    if (!QFileInfo(AFileName).isFile())
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(AFileName));
    QStringList argumentos;
    if (!APrinterName.isEmpty())
        argumentos << QStringLiteral("-d") << APrinterName;
    argumentos << QStringLiteral("--") << AFileName;

    QProcess lp;
    lp.start(QStringLiteral("lp"), argumentos);
    if (!lp.waitForStarted())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Não foi possível imprimir: o programa \"lp\" do CUPS não foi encontrado."));
    if (!lp.waitForFinished(60000)) {
        lp.kill();
        lp.waitForFinished();
        throw TExceptionErroInterno(QStringLiteral("Não foi possível imprimir \"%1\": o CUPS não respondeu.")
                                        .arg(AFileName));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw TExceptionErroInterno(QStringLiteral("Não foi possível imprimir \"%1\": %2")
                                        .arg(AFileName, QString::fromLocal8Bit(lp.readAllStandardError()).trimmed()));
}

void TPZ_Geral::RDprintSendMail(QObject *Sender)
{
    Q_UNUSED(Sender);
}
