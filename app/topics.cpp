/*
 * Lists each topic's record once. The list is built on the first call, kept for the rest of the
 * run, and returned in the order written here.
 */
#include "app/topics.h"

#include "topics/dortislem/window.h"
#include "topics/kesir/window.h"
#include "topics/kesiralistirma/window.h"
#include "topics/olculer/window.h"
#include "topics/ondalik/window.h"
#include "topics/ritmik/window.h"
#include "topics/romen/window.h"
#include "topics/saat/window.h"
#include "topics/sayilar/window.h"

const std::vector<const TopicInfo *> &topics()
{
    // A function-local static, so it is initialised once, on first use.
    static const std::vector<const TopicInfo *> all = {
        &dortislem::topicInfo(),      &sayilar::topicInfo(), &kesir::topicInfo(),
        &kesiralistirma::topicInfo(), &ondalik::topicInfo(), &olculer::topicInfo(),
        &ritmik::topicInfo(),         &romen::topicInfo(),   &saat::topicInfo(),
    };
    return all;
}
