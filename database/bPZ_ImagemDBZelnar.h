#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class TAbsTransaction;

// Company logos and the parameters' banner for the reports, read from
// PARAMETROS_IMPRESSO and PARAMETROS. Whether a logo prints and whose it is
// come from the general default settings of the calling thread.
class TPZ_ImagemDBZelnar {
public:
    TPZ_ImagemDBZelnar() = delete;

    // Gives the image utilities their reader of company logos (the calling
    // thread's default database). Called once at start-up.
    static void INICIALIZAR();

    // The first PARAMETROS_IMPRESSO row of a company: column "LOGO" or
    // "NFE_LOGO_EMPRESA" (any other name is refused), in a read transaction of its
    // own on pTrans's database (the default one when none). No value: no row, null.
    static std::optional<QByteArray> LerLogoEmpresa(int pEmpresa, const QString &pCampo,
                                                    TAbsTransaction *pTrans = nullptr);

    // The company's logo when the settings print logos; otherwise the picture stays.
    static void ImgParametrosToTppImage(QImage &pImagem, TAbsTransaction *pTrans = nullptr);
    // PARAMETROS.LOGO_BANNER (JPEG) when the settings print logos; a damaged
    // picture leaves the report without a banner.
    static void ImgParametrosToTppImageBanner(QImage &pImagem, TAbsTransaction *pTrans = nullptr);
};
